#pragma once

#include <string>

#include "core/data/EquipmentParts.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace sw {

class UI_ItemStrengthPanel;
class UI_ItemStrengthVariableStepsPanel;

// What each part type shows beside its name and picture: the shop's tiles, its buy popups and the equipment screen's
// tiles use these same pieces, so that a part reads the same everywhere. Each fills its own fields from the part and
// leaves alone what it is not given.

// A rod: the heaviest fish it holds in the player's unit (12kg, 26lbs), and its bonus's icon.
struct RodStat {
    Ref<Text> kgValue;
    Ref<Image> bonusIcon;
    void Show(const FishingEquipmentPartSO& part);
};
// A line: the seconds of towing it adds (+2).
struct LineStat {
    Ref<Text> lineBonusValue;
    void Show(const FishingEquipmentPartSO& part);
};
// A reel: the damage it adds in the fast taps (-3).
struct ReelStat {
    Ref<Text> reelFastTapBonus;
    void Show(const FishingEquipmentPartSO& part);
};
// A hook: its share of heavier fish (15%).
struct HookStat {
    Ref<Text> hookBonusValue;
    void Show(const FishingEquipmentPartSO& part);
};
// A float: how much shorter the wait for a bite is (-1.5s).
struct FloatStat {
    Ref<Text> waitTimeReductionText;
    void Show(const FishingEquipmentPartSO& part);
};
// A bait: its power.
struct BaitStat {
    Ref<UI_ItemStrengthPanel> strengthPanel;
    void Show(const FishingEquipmentPartSO& part);
};
// A lure: its power and its bonus's icon.
struct LureStat {
    Ref<Image> bonusIcon;
    Ref<UI_ItemStrengthPanel> strengthPanel;
    void Show(const FishingEquipmentPartSO& part);
};
// A boat: its speed in steps.
struct BoatStat {
    Ref<UI_ItemStrengthVariableStepsPanel> strengthPanel;
    void Show(const FishingEquipmentPartSO& part);
};

// The icon of a part's first bonus; a part without one hides the icon rather than show a stale picture.
void ShowFirstBonusIcon(const FishingEquipmentPartSO& part, Image* bonusIcon);
// A float's number of seconds in its short form: 1.5 or 2.
std::string ShortNumber(float value);

}  // namespace sw
