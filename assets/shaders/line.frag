// Soft edges across the ribbon, so that a line is smooth at any width.
#include "common.glsl"

uniform vec4 _Color;  // = 1, 1, 1, 1

in vec4 v_Color;
in float v_Side;
in vec3 v_World;

out vec4 o_Color;

void main() {
    vec4 color = v_Color * _Color;
    float edge = 1.0 - smoothstep(0.55, 1.0, abs(v_Side));
    o_Color = vec4(ToScreen(ApplyFog(color.rgb, v_World)), color.a * edge);
}
