/*
 * Owns the GL buffer that holds per-instance matrices and colours; Bind creates it when needed,
 * uploads the list if its version has moved, and points the instance attributes at it.
 */
#include "platform/render/InstanceBuffer.h"

#include "platform/render/Gl.h"
#include "platform/render/Vertex.h"

namespace sw {

InstanceBuffer::~InstanceBuffer() {
    if (buffer && gl::ContextLive(generation)) glDeleteBuffers(1, &buffer);
}

void InstanceBuffer::Bind() {
    // A buffer name is void once its context is gone. Zeroing both counters forces a full upload,
    // since version starts at 1.
    if (!buffer || !gl::ContextLive(generation)) {
        glGenBuffers(1, &buffer);
        generation = gl::ContextGeneration();
        uploaded = 0;
        capacity = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (uploaded != version) {
        const std::size_t bytes = instances.size() * sizeof(Instance);
        if (bytes > capacity) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), instances.data(), GL_DYNAMIC_DRAW);
            capacity = bytes;
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
        }
        uploaded = version;
    }
    for (int column = 0; column < 4; ++column) {
        // A matrix attribute takes four consecutive locations, one column each; column 2 starts 32
        // bytes in.
        const int location = vertex::kInstance0 + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(sizeof(Vec4) * column));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(vertex::kInstanceColor);
    glVertexAttribPointer(vertex::kInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(vertex::kInstanceColor, 1);
}

}  // namespace sw
