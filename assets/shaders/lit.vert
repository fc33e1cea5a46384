#include "common.glsl"
#include "vertex.glsl"

uniform vec4 _MainTexTiling;  // = 1, 1, 0, 0

out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = NormalMatrix(model) * a_Normal;
    v_Uv = a_Uv * _MainTexTiling.xy + _MainTexTiling.zw;
    v_Color = VertexColor();
    gl_Position = u_ViewProjection * world;
}
