// shader: Unlit/Unlit-Texture
void main() {
    fragColor = texture(mainTexture, vUv) * vColor;
}
