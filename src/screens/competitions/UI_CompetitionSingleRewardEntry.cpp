/*
 * Fills one reward row with its amount and picture, skipping whichever of the two widgets is not
 * set.
 */
#include "screens/competitions/UI_CompetitionSingleRewardEntry.h"

#include <fmt/format.h>

namespace sw {

void UI_CompetitionSingleRewardEntry::Initialize(int amount, Sprite icon) {
    if (amountText) amountText->SetText(fmt::to_string(amount));
    if (rewardIcon) rewardIcon->SetSprite(std::move(icon));
}

}  // namespace sw
