/*
 * Sets a list content's height by arithmetic from its first counted row, without measuring the
 * others, so it suits rows of equal height.
 */
#include "ui/framework/ListContent.h"

#include "platform/ui/Layout.h"

namespace sw {

void AdjustVerticalListSize(RectTransform& content, const std::vector<RectTransform*>& rows, bool activeOnly) {
    std::vector<RectTransform*> counted;
    for (RectTransform* row : rows) {
        if (row && (!activeOnly || row->GetObject().ActiveSelf())) counted.push_back(row);
    }
    if (counted.empty()) return;
    const RectTransform& first = *counted.front();
    float height = first.GetSizeDelta().y;
    // A negative preferred height counts as unset and leaves the row's own height in use.
    if (const auto* element = first.GetComponent<LayoutElement>(); element && element->preferredSize.y >= 0)
        height = element->preferredSize.y;
    float spacing = 0;
    LayoutGroup::Padding padding;
    if (const auto* column = content.GetComponent<LinearLayout>()) {
        spacing = column->spacing;
        padding = column->padding;
    }
    const auto n = static_cast<float>(counted.size());
    // Three rows of 100 with spacing 10 and padding 20 above and below give 300 + 20 + 40 = 360.
    content.SetHeight(height * n + spacing * (n - 1) + padding.top + padding.bottom);
}

}  // namespace sw
