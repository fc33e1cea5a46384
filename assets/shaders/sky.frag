// The sky behind everything: a gradient from the horizon up, the ground colour below, and the sun with its glow.
#include "common.glsl"

in vec2 v_Uv;
out vec4 o_Color;

void main() {
    // The ray through the pixel, from the lens alone: a mirror's camera skews the depth of its projection.
    vec2 ndc = v_Uv * 2.0 - 1.0;
    vec3 ray = u_ClipParams.z > 0.5 ? vec3(0.0, 0.0, 1.0)
                                    : vec3(ndc.x / u_Projection[0][0], ndc.y / u_Projection[1][1], 1.0);
    vec3 direction = normalize(transpose(mat3(u_View)) * ray);
    float up = direction.y;
    vec3 sky = mix(u_HorizonColor.rgb, u_SkyColor.rgb, pow(clamp(up, 0.0, 1.0), 0.45));
    vec3 below = mix(u_HorizonColor.rgb, u_GroundColor.rgb, clamp(-up * 4.0, 0.0, 1.0));
    vec3 color = up >= 0.0 ? sky : below;
    float towardsSun = max(dot(direction, u_SunDirection.xyz), 0.0) * u_SunDirection.w;
    float size = u_HorizonColor.w;
    float disc = smoothstep(1.0 - 0.00012 * size * size, 1.0 - 0.00005 * size * size, towardsSun) * step(0.0, size - 0.001);
    vec3 sun = u_SunColor.rgb;
    color += sun * (pow(towardsSun, 350.0) * 0.6 + pow(towardsSun, 12.0) * 0.12) * step(-0.05, up);
    color = mix(color, sun * 2.0 + vec3(0.5), disc);
    if (u_FogColor.w > 0.5) color = mix(color, FogColor(direction), 0.35 * (1.0 - smoothstep(0.0, 0.25, abs(up))));
    o_Color = vec4(ToScreen(color), 1.0);
}
