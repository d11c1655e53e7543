// shader: Custom/Transitions/Texture With Alpha
void main() {
    fragColor = vec4(texture(mainTexture, vUv).rgb, 1.0) * vColor.a;
}
