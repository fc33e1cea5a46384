#include "platform/render/Gl.h"

#include <stdexcept>
#include <string>

namespace sw::gl {
namespace {

std::uint64_t generation = 0;
bool live = false;

}  // namespace

std::uint64_t ContextGeneration() { return generation; }
bool ContextLive(std::uint64_t made) { return live && made == generation; }
void ContextMade() {
    ++generation;
    live = true;
}
void ContextEnded() { live = false; }

void CheckErrors(const char* step) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::runtime_error(std::string("OpenGL error ") + std::to_string(error) + " in " + step);
}

}  // namespace sw::gl
