#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/scene/Ref.h"

namespace sw {

struct DrawView;

// One level of detail: drawn while the group fills at least this share of the picture's height.
struct LodLevel {
    float minScreenHeight = 0;
    std::vector<Ref<Drawable>> renderers;
};

// Chooses, for each camera, which of its levels of detail draws: the first, most detailed, whose threshold the
// group's size on screen reaches; none when it is smaller than the last threshold. The quality's LOD bias scales the
// size on screen.
class LodGroup : public Component {
public:
    float size = 1;          // the group's diameter in its object's space
    Vec3 localReference{0};  // its centre in its object's space

    // Levels, most detailed first. A renderer may belong to several.
    void SetLevels(std::vector<LodLevel> newLevels);
    const std::vector<LodLevel>& GetLevels() const { return levels; }
    // Sets the size and centre to hold every renderer of every level.
    void RecalculateBounds();

    // The level chosen for the last camera that looked; -1 when none drew.
    int GetCurrentLevel() const { return current; }
    // Draws this level whatever the camera; -1 lets cameras choose again.
    void ForceLevel(int level) { forced = level; }
    int ChooseLevel(const DrawView& view) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Renderer;
    void Detach();

    std::vector<LodLevel> levels;
    int current = 0;
    int forced = -1;
};

}  // namespace sw
