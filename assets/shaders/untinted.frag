// shader: Sprites/Untinted
// For batches with no tint, which cover most of the screen. A software renderer draws this form fastest.
void main() {
    fragColor = texture(mainTexture, vUv);
}
