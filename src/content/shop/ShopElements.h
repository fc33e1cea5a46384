#pragma once

#include <string>

#include "platform/ui/Kit.h"

namespace sw::content {

// The shop's small display pieces, as elements with their components wired, for any screen that shows a part.

// Three lamps in a row, wired to a UI_ItemStrengthPanel on the element; a part without a power hides the element's
// parent, so give the panel a holder of its own (the "Power" group around it does).
ui::Element ItemStrengthPanel(std::string name, float lampSize = 36);
// A row of speed steps wired to a UI_ItemStrengthVariableStepsPanel.
ui::Element ItemStepsPanel(std::string name, int steps = 5, float stepSize = 34);
// The lock and the level a locked offer needs, wired to a UI_RequiredLevelText.
ui::Element RequiredLevelLabel(std::string name);
// How many of a bait or lure the player holds, wired to an EquipmentQuantityView.
ui::Element QuantityLabel(std::string name);
// The countdown until the next free claim, wired to a UI_ClaimAgainTimer and its fade.
ui::Element ClaimTimerLabel(std::string name, Vec2 size);

}  // namespace sw::content
