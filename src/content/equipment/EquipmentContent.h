#pragma once

#include "platform/ui/Kit.h"
#include "screens/menu/NavigationBar.h"

namespace sw::content {

// The segmented wear bar of a part, "Wear": four segments and the infinity sign of a part that never wears, sized
// to its place. WireDurabilityBar gives it its slider once made.
ui::Element DurabilityBar(Vec2 size = {120, 14});
void WireDurabilityBar(Object& bar);

// The equipment screen's tabs, from baits to boats, each handing its page the page assets it shows.
NavigationTabGroupSO EquipmentTabGroup();

// The equipment screen's pages, the rows of the pick-equipment list and the repair popup.
void RegisterEquipmentContent();

}  // namespace sw::content
