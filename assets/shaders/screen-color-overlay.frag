// shader: Custom/ScreenColorOverlay
void main() {
    fragColor = vColor;
}
