// shader: UI/Text
// The texture's alpha is a distance field. vUv2.x is its value at the edge to draw, vUv2.y its change per texel.
void main() {
    float texelsPerPixel = length(dFdx(vUv) * vec2(textureSize(mainTexture, 0)));
    float inside = (texture(mainTexture, vUv).a - vUv2.x) / (vUv2.y * texelsPerPixel);
    fragColor = vColor * clamp(inside + 0.5, 0.0, 1.0);
}
