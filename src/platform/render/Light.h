#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace sw {

// The sun or the moon: light from far away along its object's forward axis. The brightest enabled one lights the
// scene.
class Light : public Component {
public:
    Color color = Rgb(0xFFF1DC);
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.75f;  // 1 is black shadows, 0 none

    Vec3 GetDirection() const;  // the way the light travels

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sw
