in vec2 vTexture;
in vec4 vColor;
out vec4 oColor;

uniform sampler2D uSheet;

void main() { oColor = vColor * texture(uSheet, vTexture).a; }
