// shader: Sprites/Grayscale
void main() {
    vec4 color = texture(mainTexture, vUv) * vColor;
    fragColor = vec4(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.a);
}
