// shader: Sprites/Default
void main() {
    fragColor = texture(mainTexture, vUv) * vColor;
}
