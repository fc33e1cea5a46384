/*
 * Tracks the age and life of the OpenGL context, reports errors and reads pictures back.
 * Generation 0 is never live, so it can mark an object not yet made.
 */
#include "platform/render/Gl.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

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
    // Drains the remaining errors, so that the next check does not blame its own step for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::runtime_error(std::string("OpenGL error ") + std::to_string(error) + " in " + step);
}

void ReadPixels(GLuint framebuffer, int width, int height, std::uint8_t* pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows in place: of 5 rows, 0 and 4, then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = pixels + static_cast<std::size_t>(y) * stride;
        std::uint8_t* bottom = pixels + static_cast<std::size_t>(height - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
}

}  // namespace sw::gl
