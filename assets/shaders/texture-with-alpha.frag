// shader: Custom/Transitions/Texture With Alpha
// The colour is white, premultiplied, so it is the alpha four times over. Mesa 22's software renderer garbles vColor.a.
void main() {
    fragColor = texture(mainTexture, vUv) * vColor;
}
