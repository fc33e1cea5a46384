#pragma once

#include <memory>

#include "content/models/FishProfile.h"
#include "platform/render/Bitmap.h"

namespace sw {
class Texture;
}

namespace sw::content {

// Paints a species' skin into a small picture that wraps its body: across, from the snout (u 0) to the tail's root
// (u kBodyU); round, from the back (v 0) down the right side to the belly (v 0.5) and up the left. The strip beyond
// kBodyU stays white, for the parts coloured by their vertices (fins, eyes, barbels).
class SkinPainter {
public:
    static constexpr float kBodyU = 0.9f;
    static constexpr Vec2 kPlainUv{0.97f, 0.5f};
    static constexpr Vec2i kSize{256, 64};

    explicit SkinPainter(const FishProfile& profile) : profile(profile) {}

    Bitmap PaintBitmap() const;
    std::shared_ptr<Texture> Paint() const;
    // The colour at a place of the body: t along it (0 to 1), angle round it (0 the back).
    Color ColorAt(float t, float angle) const;

private:
    const FishProfile& profile;
};

}  // namespace sw::content
