#pragma once

#include <vector>

#include "platform/ui/RectTransform.h"

namespace sw {

// Sizes a vertical list's content to its rows: as tall as n rows of the first row's height, with the spacing of its
// column between them and its padding round them. The width stays, and with no rows nothing changes. Only
// active rows count when asked.
void AdjustVerticalListSize(RectTransform& content, const std::vector<RectTransform*>& rows, bool activeOnly = false);

}  // namespace sw
