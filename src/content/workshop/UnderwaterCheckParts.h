#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Kit.h"

namespace sw {
class Object;
}

// The pieces that the checks of the workshop's underwater scene are drawn with, and the swipe checks themselves.
namespace sw::content::underwater {

// The checks of the scene's drop-down, in its order: the three tap checks first, by their own numbers.
enum class Check { Spinner, Circles, Stripes, Swipes, DoubleSwipe, SwipeReel, ReelWheel, Count };
inline bool IsTapCheck(int check) { return check >= 0 && check <= static_cast<int>(Check::Stripes); }

// A round panel of that diameter, centred.
ui::Element Disc(std::string name, float diameter, Color color, float border = 0, Color edge = kClear);
// The words shown over a check once it is answered, hidden until then.
ui::Element Result(std::string name, LocalizedText text, Color color);

// A line of advice at the top of the stage, that far down from its top edge.
ui::Element Caption(std::string name, LocalizedText text, float fromTop);

// Builds one of the swipe checks, at a difficulty of 1 to 4, over the stage's area, with the lure that it swings.
void BuildSwipeCheck(Check check, int difficulty, Object& stage);

}  // namespace sw::content::underwater
