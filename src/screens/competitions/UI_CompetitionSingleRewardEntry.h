#pragma once

#include "common/AssetKey.h"
#include "platform/ui/Graphic.h"

namespace sw {

// One reward of a list: its picture and how many.
class UI_CompetitionSingleRewardEntry : public Component {
public:
    Ref<Text> amountText;
    Ref<Image> rewardIcon;

    void Initialize(int amount, Sprite icon);
};

}  // namespace sw
