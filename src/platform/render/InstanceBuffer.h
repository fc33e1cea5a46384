#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw {

// The copies of one instanced draw: a matrix and a colour (multiplied into the material's) each.
class InstanceBuffer {
public:
    struct Instance {
        Mat4 matrix{1};
        Color color = kWhite;
    };

    InstanceBuffer() = default;
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    std::vector<Instance> instances;
    // Call after changing the list; the GPU gets it before the next draw.
    void MarkChanged() { ++version; }
    int GetCount() const { return static_cast<int>(instances.size()); }

    // The drawing layer's side: uploads when needed and points the bound vertex array's instance attributes here.
    void Bind();

private:
    unsigned buffer = 0;
    std::uint64_t generation = 0;
    std::uint64_t version = 1, uploaded = 0;
    std::size_t capacity = 0;
};

}  // namespace sw
