// shader: Sprites/Default
// Nearly every pixel goes through here, and software renderers have a fast path for exactly this form.
void main() {
    fragColor = texture(mainTexture, vUv) * vColor;
}
