// A polyline's ribbon, turned towards the camera: each point comes twice, once for each side.
#include "common.glsl"

in vec3 a_Position;
in vec3 a_Normal;   // the direction of the line at the point
in vec2 a_Uv;       // metres along the line, and the side (-1 or 1)
in vec4 a_Color;
in vec4 a_Tangent;  // x: the width at the point

uniform mat4 u_Model;

out vec4 v_Color;
out float v_Side;
out vec3 v_World;

void main() {
    vec3 world = (u_Model * vec4(a_Position, 1.0)).xyz;
    vec3 direction = normalize(mat3(u_Model) * a_Normal);
    vec3 toCamera = normalize(u_CameraPosition.xyz - world);
    vec3 side = cross(direction, toCamera);
    side = length(side) > 1e-4 ? normalize(side) : vec3(u_View[0][0], u_View[1][0], u_View[2][0]);
    // The size of a pixel at the point's distance; a line narrower than a pixel and a half widens
    // and fades.
    vec4 centre = u_ViewProjection * vec4(world, 1.0);
    float pixel = 2.0 * max(centre.w, 1e-3) / (u_Projection[1][1] * u_ScreenParams.y);
    if (u_ClipParams.z > 0.5) pixel = 2.0 / (u_Projection[1][1] * u_ScreenParams.y);
    float width = a_Tangent.x;
    float minimum = pixel * 1.5;
    // A fishing line far away stays faintly visible.
    float fade = mix(0.4, 1.0, clamp(width / minimum, 0.0, 1.0));
    width = max(width, minimum);
    v_Color = vec4(ToLinear(a_Color.rgb), a_Color.a * fade);
    v_Side = a_Uv.y;
    v_World = world;
    gl_Position = u_ViewProjection * vec4(world + side * (0.5 * width * a_Uv.y), 1.0);
}
