// The water's surface: a coarse grid lifted by two long, slow swells (the same as WaterSurface::HeightAt).
#include "common.glsl"
#include "vertex.glsl"

uniform float _SwellHeight;  // = 0.025

out vec3 v_World;

void main() {
    vec4 world = ModelMatrix() * vec4(a_Position, 1.0);
    float t = u_Time;
    world.y += _SwellHeight * (sin(world.x * 0.21 + t * 0.9) * 0.6 + sin(world.z * 0.17 - t * 0.7) * 0.4);
    v_World = world.xyz;
    gl_Position = u_ViewProjection * world;
}
