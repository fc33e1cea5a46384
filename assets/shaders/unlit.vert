#include "common.glsl"
#include "vertex.glsl"

uniform vec4 _MainTexTiling;  // = 1, 1, 0, 0

out vec3 v_World;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    vec4 world = ModelMatrix() * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Uv = a_Uv * _MainTexTiling.xy + _MainTexTiling.zw;
    v_Color = VertexColor();
    gl_Position = u_ViewProjection * world;
}
