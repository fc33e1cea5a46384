#include "fullscreen.glsl"
