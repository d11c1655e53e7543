// shader: Unlit/Unlit-Texture
// An opaque picture, whatever its alpha holds.
void main() {
    fragColor = vec4(texture(mainTexture, vUv).rgb, 1.0) * vColor;
}
