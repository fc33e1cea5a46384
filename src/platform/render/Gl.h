#pragma once

// The OpenGL ES 3.0 functions, for the drawing layer's own files only: no public header includes this one.

#include <cstdint>

#include <GLES3/gl3.h>

namespace sw::gl {

// Counts the contexts made in this process. A GPU object remembers the context it was made in, is made again in a
// new one, and is not deleted once its own has gone.
std::uint64_t ContextGeneration();
bool ContextLive(std::uint64_t generation);
void ContextMade();
void ContextEnded();

// Throws, naming the step, when GL reports an error. Drawing checks at the end of each frame, not after each call.
void CheckErrors(const char* step);

// Reads a framebuffer's pixels into RGBA rows from the top (GL's run from the bottom).
void ReadPixels(GLuint framebuffer, int width, int height, std::uint8_t* pixels);

}  // namespace sw::gl
