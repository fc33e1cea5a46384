#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The fast tap: the interlude that the tow makes when its fish leaps, the leaping fish, and the tutorial shown with
// the first one.
inline const AssetReference kFastTap{"fight/fast-tap"};
inline const AssetReference kFastTapFish{"fight/fast-tap-fish"};
inline const AssetReference kFastTapTutorial{"fight/fast-tap-tutorial"};

void RegisterFastTapContent();

}  // namespace sw::content
