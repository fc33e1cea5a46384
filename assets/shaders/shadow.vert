#include "common.glsl"
#include "vertex.glsl"

void main() { gl_Position = u_ViewProjection * (ModelMatrix() * vec4(a_Position, 1.0)); }
