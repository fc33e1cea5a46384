/*
 * Turns a fishing part into the stat shown for it: each Show downcasts the general part to the
 * class it needs, then formats a value for a text or hands it to a strength panel. A part of
 * another class, or a widget that is not set, is skipped silently and leaves the earlier content
 * in place. The rod and the lure also share one helper for the bonus icon.
 */
#include "screens/shop/PartStats.h"

#include <fmt/format.h>

#include "core/data/WeightUnitUtility.h"
#include "screens/shop/ShopWidgets.h"

namespace sw {

void ShowFirstBonusIcon(const FishingEquipmentPartSO& part, Image* bonusIcon) {
    if (!bonusIcon) return;
    // The bonus entry and the asset it points to must both exist, because the sprite below is read
    // through the two pointers.
    const BonusData* bonus = part.equipmentBonuses.GetBonusData();
    const bool shown = bonus && bonus->equipmentBonusSO;
    bonusIcon->GetObject().SetActive(shown);
    if (shown) bonusIcon->SetSprite(bonus->equipmentBonusSO->bonusIcon);
}

// The general format drops trailing zeros and keeps six significant digits: 2.0f gives "2" and
// 1.5f gives "1.5".
std::string ShortNumber(float value) { return fmt::format("{:g}", value); }

void RodStat::Show(const FishingEquipmentPartSO& part) {
    const auto* rod = dynamic_cast<const FishingRodSO*>(&part);
    if (!rod) return;
    using namespace WeightUnitUtility;
    if (kgValue)
        kgValue->SetText(GetWeightString(static_cast<float>(rod->maxFishWeight), GetCurrentWeightUnit(), 0, true));
    ShowFirstBonusIcon(part, bonusIcon.Get());
}

void LineStat::Show(const FishingEquipmentPartSO& part) {
    const auto* line = dynamic_cast<const FishingLineSO*>(&part);
    if (line && lineBonusValue) lineBonusValue->SetText(fmt::format("+{}", line->movingTimeAdd));
}

void ReelStat::Show(const FishingEquipmentPartSO& part) {
    const auto* reel = dynamic_cast<const FishingReelSO*>(&part);
    if (reel && reelFastTapBonus) reelFastTapBonus->SetText(fmt::format("-{}", reel->fastTapBonusDmg));
}

void HookStat::Show(const FishingEquipmentPartSO& part) {
    const auto* hook = dynamic_cast<const FishingHookSO*>(&part);
    if (hook && hookBonusValue) hookBonusValue->SetText(fmt::format("{}%", hook->shopViewBonusPercentage));
}

void FloatStat::Show(const FishingEquipmentPartSO& part) {
    const auto* bobber = dynamic_cast<const FishingFloatSO*>(&part);
    if (bobber && waitTimeReductionText)
        waitTimeReductionText->SetText(fmt::format("-{}s", ShortNumber(bobber->waitTimeReductionSec)));
}

void BaitStat::Show(const FishingEquipmentPartSO& part) {
    // Baits and lures share this class, so the cast cannot tell one from the other; the caller has
    // to pick the right stat.
    const auto* bait = dynamic_cast<const FishingEquipmentCountablePartSO*>(&part);
    if (bait && strengthPanel) strengthPanel->Initialize(bait->itemPower);
}

void LureStat::Show(const FishingEquipmentPartSO& part) {
    const auto* lure = dynamic_cast<const FishingEquipmentCountablePartSO*>(&part);
    if (lure && strengthPanel) strengthPanel->Initialize(lure->itemPower);
    ShowFirstBonusIcon(part, bonusIcon.Get());
}

void BoatStat::Show(const FishingEquipmentPartSO& part) {
    const auto* boat = dynamic_cast<const BoatSO*>(&part);
    if (boat && strengthPanel) strengthPanel->Initialize(boat->shopSpeedScale);
}

}  // namespace sw
