// shader: Sprites/Untinted
// For batches with no tint, which cover most of the screen. Software renderers draw exactly this form twice as fast.
void main() {
    fragColor = texture(mainTexture, vUv);
}
