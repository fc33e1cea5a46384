#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "core/data/FishingTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw {

// The three lamps of a bait's or lure's power: low lights one, average two, high three. A part without a power hides
// the panel's parent and leaves the lamps as they were.
class UI_ItemStrengthPanel : public Component {
public:
    Ref<OnOffChangeColorImageBehaviour> lowStrength;
    Ref<OnOffChangeColorImageBehaviour> averageStrength;
    Ref<OnOffChangeColorImageBehaviour> highStrength;

    void Initialize(ItemPower itemPower);
};

// A row of steps of which the first n are lit: a boat's speed.
class UI_ItemStrengthVariableStepsPanel : public Component {
public:
    std::vector<Ref<OnOffChangeColorImageBehaviour>> strengthIcons;  // in step order

    void Initialize(int itemPower);
};

// The level that a locked shop offer needs.
class UI_RequiredLevelText : public Component {
public:
    Ref<Text> requiredLevelText;

    void SetRequiredLevel(int requiredLevel);
};

// How many of a bait or lure the player holds, or the infinity sign for one that never runs out.
class EquipmentQuantityView : public Component {
public:
    Ref<Text> quantityText;
    Ref<Image> infinityImage;

    void SetQuantityView(int itemQuantity, bool isInfinite);
};

// The countdown until the next free claim, in its largest units; it fades out while a claim is due.
class UI_ClaimAgainTimer : public Component {
public:
    Ref<Text> claimAgainTimer;
    Ref<UI_CanvasGroupShowHide> canvasGroupShowHide;

    // The time left, shown while active; hiding keeps the last text.
    void SetClaimTimer(bool isActive, TimeSpan time);
    // The text of a time left: "<b>1</b>d <b>2</b>h <b>3</b>m", "<b>2</b>h <b>5</b>m", "<b>4</b>m" or "<b>59</b>s".
    static std::string ClaimTimeText(TimeSpan time);
};

}  // namespace sw
