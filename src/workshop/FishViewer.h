#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sw {

class Animator;
class FishActive;
class Material;
class Text;

// Spins a fish model about its own axis by a finger's sideways movement while it is active, playing the model's
// "IsClicked" animation while the finger is down. The touch that ends the spin also ends its being active.
class RotateFish : public Component {
public:
    bool isActive = false;
    bool isAnimPlaying = false;
    float degreesPerPixel = 0.4f;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Animator> animator;
};

// Wets and dries a model's skin: its first two materials' "_Wetnes".
class MaterialButton : public Component {
public:
    std::shared_ptr<Material> material1;
    std::shared_ptr<Material> material2;  // may be absent
    bool wet = true;
    bool isActive = false;
    Ref<FishActive> FishA;
    static constexpr float kWetness = 1;

    void ChangeWetness();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ReadMaterials();
};

// One fish of the viewer, with its detailed and its simple model; one shows at a time.
class FishActive : public Component {
public:
    bool isActive = false;
    bool IsHighPoly = true;
    Ref<Object> HighPoly;
    Ref<Object> LowPoly;
    Ref<MaterialButton> HighPolyMaterial;
    Ref<MaterialButton> LowPolyMaterial;

    void ActivateLowPoly();
    void ActivateHighPoly();
    void ChangeShader();
    void RotateFishOnButtonClick();

private:
    Object& Shown() const { return IsHighPoly ? *HighPoly : *LowPoly; }
};

// The viewer: one fish shown at a time, with its name, stepped through forwards and back.
class Fish_Scrolling : public Component {
public:
    std::vector<Ref<FishActive>> FishList;
    Ref<FishActive> ActiveObject;
    Ref<Text> TextField;
    Ref<Object> AnimationButton;
    Ref<Animator> anim;
    Ref<FishActive> FirstFish;
    int activeFishIndex = 0;
    // The animation state of each fish by its place in the list; an empty name has none.
    std::vector<std::string> animationStates;

    void Next();
    void Previous();
    void FishAnim();

protected:
    void OnStart() override;

private:
    void Show(int index);
};

}  // namespace sw
