#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Camera;
class FishingDataSO;

// Brings a landed fish's model up to where the player can admire it: close in front of the view, in its right two
// thirds (the catch panel's card takes the left third), its side to the camera and sized to the view. It sits
// between the model's root, which the catch scene places and swings, and the model; it rises from the root's place
// into the view over a moment while its catch is shown, and sinks back when it is put away. On the line it also
// publishes its jaw as the line's end, so the line holds the fish.
class CatchPresentation : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    Ref<Object> jaw;           // where the line holds the fish; none for a fish in the hands
    float length = 0.3f;       // the model's length at scale 1, metres
    bool onLine = true;        // hangs from the jaw below the rod's end; else lies across the view
    float riseSeconds = 1.2f;  // from the root's place into the view, and back
    float viewShare = 0.5f;    // of the view's height (hanging) or width (across) that the fish fills
    float nearest = 0.45f;     // metres from the camera, however small the fish
    float across = 0.4f;       // the fish's centre from the view's centre, in half-widths: the right two thirds
    float below = 0.1f;        // the fish's centre below the view's centre, in half-heights

    // Where the presented fish is held when fully risen, for a camera; its rotation in the second.
    std::pair<Vec3, Quat> HeldPose(const Camera& camera) const;

protected:
    void OnLateUpdate() override;

private:
    float rise = 0;  // 0 at the root's place, 1 held in view
};

}  // namespace sw
