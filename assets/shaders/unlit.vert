#include "common.glsl"
#include "vertex.glsl"

uniform vec4 _MainTex_ST;  // = 1, 1, 0, 0

out vec3 v_World;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    vec4 world = ModelMatrix() * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = VertexColor();
    gl_Position = u_ViewProjection * world;
}
