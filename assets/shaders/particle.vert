// Particles as quads that face the camera: each particle comes four times, once for each corner.
#include "common.glsl"

in vec3 a_Position;  // the particle's centre
in vec3 a_Normal;    // x: size, y: rotation in radians
in vec2 a_Uv;        // the corner
in vec4 a_Color;

uniform mat4 u_Model;

out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_World;
out float v_Depth;

void main() {
    vec3 centre = (u_Model * vec4(a_Position, 1.0)).xyz;
    vec3 right = vec3(u_View[0][0], u_View[1][0], u_View[2][0]);
    vec3 up = vec3(u_View[0][1], u_View[1][1], u_View[2][1]);
    vec2 corner = (a_Uv - 0.5) * a_Normal.x;
    float c = cos(a_Normal.y), s = sin(a_Normal.y);
    corner = vec2(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
    vec3 world = centre + right * corner.x + up * corner.y;
    v_Uv = a_Uv;
    v_Color = vec4(ToLinear(a_Color.rgb), a_Color.a);
    v_World = world;
    gl_Position = u_ViewProjection * vec4(world, 1.0);
    v_Depth = u_ClipParams.z > 0.5 ? dot(world - u_CameraPosition.xyz, vec3(u_View[0][2], u_View[1][2], u_View[2][2]))
                                   : gl_Position.w;
}
