// The interface's quads, in pixels from the top left of the screen.
uniform vec2 u_Screen;

layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec2 a_Local;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Border;
layout(location = 5) in vec4 a_Shape;
layout(location = 6) in float a_Kind;

out vec2 v_Uv;
out vec2 v_Local;
out vec4 v_Color;
out vec4 v_Border;
out vec4 v_Shape;
out float v_Kind;

void main() {
    v_Uv = a_Uv;
    v_Local = a_Local;
    v_Color = a_Color;
    v_Border = a_Border;
    v_Shape = a_Shape;
    v_Kind = a_Kind;
    gl_Position = vec4(a_Position.x / u_Screen.x * 2.0 - 1.0, 1.0 - a_Position.y / u_Screen.y * 2.0, 0.0, 1.0);
}
