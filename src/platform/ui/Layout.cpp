/*
 * Measures and positions the children of row, column and grid groups. Measuring and arranging both
 * start from the same filtered child list, and a nested group is measured by asking it for its own
 * preferred size. Arranging works out a lower-left corner and a size for each child in the group's
 * space, and one shared step turns these into anchors, size delta and anchored position. A child's
 * rectangle itself follows only when RectTransform::Arrange next runs on it.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Graphic.h"

namespace sw {
namespace {

// One value of a pair, by axis.
float& Axis(Vec2& vector, bool vertical) { return vertical ? vector.y : vector.x; }
float Axis(const Vec2& vector, bool vertical) { return vertical ? vector.y : vector.x; }

}  // namespace

// Keeps the children's order, which decides their places. A disabled LayoutElement counts as
// absent, so its ignoreLayout has no effect.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> laidOut;
    for (const auto& child : GetObject().GetChildren()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element && element->IsEnabled() && element->ignoreLayout) continue;
        laidOut.push_back(rect);
    }
    return laidOut;
}

// Later sources override earlier ones: the current size, then a nested group's or the graphics'
// wish, then the LayoutElement. Each axis is settled on its own: a graphic asking for 200 by 40,
// with a preferredSize of (300, -1) and a minimumSize of (-1, 60), gives 300 by 60.
Vec2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
    const Object& object = child.GetObject();
    Vec2 preferred = child.GetSize();
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
        preferred = group->GetPreferredSize();
    } else {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            const Vec2 own = graphic->GetPreferredSize();
            if (own.x > 0) preferred.x = own.x;
            if (own.y > 0) preferred.y = own.y;
        }
    }
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
        if (element->preferredSize.x >= 0) preferred.x = element->preferredSize.x;
        if (element->preferredSize.y >= 0) preferred.y = element->preferredSize.y;
        preferred = glm::max(preferred, element->minimumSize);
    }
    return preferred;
}

Vec2 LayoutGroup::FlexibleSizeOf(const RectTransform& child) {
    const auto* element = child.GetObject().GetComponent<LayoutElement>();
    if (!element || !element->IsEnabled()) return Vec2{0};
    // The unset value of -1 becomes no share, so it cannot lower the sum that the room is divided
    // by.
    return glm::max(element->flexibleSize, Vec2{0});
}

void LayoutGroup::Place(RectTransform& child, const Rect& own, Vec2 position, Vec2 size) {
    // The child is tied to the group's top left; `position` is its lower-left corner in the group's space.
    child.SetAnchors(Anchor::kTopLeft);
    child.SetSizeDelta(size);
    const Vec2 corner{own.x, own.Max().y};
    // With `own` at (-100, -50) sized 200 by 100, the corner is (-100, 50); a 200 by 40 child at
    // (-100, 10) with a centred pivot gets (100, -20), its pivot's offset from the top left.
    child.SetAnchoredPosition(position + size * child.GetPivot() - corner);
}

Vec2 LinearLayout::GetPreferredSize() const {
    Vec2 total{0};
    const auto children = LaidOutChildren();
    for (const RectTransform* child : children) {
        const Vec2 preferred = PreferredSizeOf(*child);
        Axis(total, vertical) += Axis(preferred, vertical);
        Axis(total, !vertical) = std::max(Axis(total, !vertical), Axis(preferred, !vertical));
    }
    // The count is unsigned, so without this check an empty group would wrap around to a huge
    // spacing.
    if (!children.empty()) Axis(total, vertical) += spacing * static_cast<float>(children.size() - 1);
    return total + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

void LinearLayout::ArrangeChildren(const Rect& own) {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const Rect inner{own.x + padding.left, own.y + padding.bottom,
                     std::max(0.f, own.width - padding.left - padding.right),
                     std::max(0.f, own.height - padding.top - padding.bottom)};
    const bool controlMain = vertical ? controlHeight : controlWidth;
    const bool controlCross = vertical ? controlWidth : controlHeight;
    const bool expandMain = vertical ? expandHeight : expandWidth;
    const bool expandCross = vertical ? expandWidth : expandHeight;

    std::vector<Vec2> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexible = 0;
    for (const RectTransform* child : children) {
        Vec2 size = child->GetSize();
        const Vec2 preferred = PreferredSizeOf(*child);
        if (controlMain) Axis(size, vertical) = Axis(preferred, vertical);
        if (controlCross)
            Axis(size, !vertical) = expandCross ? Axis(inner.Size(), !vertical) : Axis(preferred, !vertical);
        used += Axis(size, vertical);
        flexible += expandMain ? 1 : Axis(FlexibleSizeOf(*child), vertical);
        sizes.push_back(size);
    }
    const float room = Axis(inner.Size(), vertical) - used;
    // Room is shared by weight: 200 left over with weights 1 and 3 adds 50 and 150. When the
    // children need more than there is, none shrinks and they run past the end.
    if (controlMain && room > 0 && flexible > 0) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float share = expandMain ? 1 : Axis(FlexibleSizeOf(*children[i]), vertical);
            Axis(sizes[i], vertical) += room * share / flexible;
        }
        used = Axis(inner.Size(), vertical);
    }

    // Along the main axis the block sits by the alignment; a column runs from the top down.
    const float leftover = std::max(0.f, Axis(inner.Size(), vertical) - used);
    // Alignment counts y from the bottom, so a top alignment of 1 starts a column at cursor 0.
    float cursor = vertical ? leftover * (1 - childAlignment.y) : leftover * childAlignment.x;
    for (std::size_t k = 0; k < children.size(); ++k) {
        // Reversing changes which child gets the next slot; the shared index keeps each child with
        // its own size.
        const std::size_t i = reverse ? children.size() - 1 - k : k;
        const Vec2 size = sizes[i];
        Vec2 position;
        if (vertical) {
            position.y = inner.Max().y - cursor - size.y;
            position.x = inner.x + (inner.width - size.x) * childAlignment.x;
        } else {
            position.x = inner.x + cursor;
            position.y = inner.y + (inner.height - size.y) * childAlignment.y;
        }
        Place(*children[i], own, position, size);
        cursor += Axis(size, vertical) + spacing;
    }
}

int GridLayout::Columns(float width) const {
    if (constraintCount > 0) return constraintCount;
    const float inner = width - padding.left - padding.right;
    // A row of n cells has n - 1 gaps, hence the added spacing: a width of 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addition keeps a quotient just under a whole
    // number from losing a column.
    return std::max(1, static_cast<int>((inner + spacing.x) / (cellSize.x + spacing.x) + 1e-3f));
}

Vec2 GridLayout::GetPreferredSize() const {
    const int count = static_cast<int>(LaidOutChildren().size());
    const int columns = fillColumnsFirst
                            ? std::max(1, (count + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1))
                            : Columns(GetComponent<RectTransform>()->GetSize().x);
    // An empty group still asks for the width of one cell, but for no height beyond its padding.
    const int across = std::min(std::max(count, 1), columns);
    const int down = (count + columns - 1) / columns;
    return {padding.left + padding.right + across * cellSize.x + std::max(0, across - 1) * spacing.x,
            padding.top + padding.bottom + down * cellSize.y + std::max(0, down - 1) * spacing.y};
}

void GridLayout::ArrangeChildren(const Rect& own) {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int perLine = fillColumnsFirst ? std::max(1, constraintCount) : Columns(own.width);
    const int lines = (count + perLine - 1) / perLine;
    const int columns = fillColumnsFirst ? lines : std::min(count, perLine);
    const int rows = fillColumnsFirst ? std::min(count, perLine) : lines;
    const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Rect inner{own.x + padding.left, own.y + padding.bottom, own.width - padding.left - padding.right,
                     own.height - padding.top - padding.bottom};
    // The block's top left corner. The grid is aligned as a whole, so a short last row still
    // begins at the block's left edge.
    const Vec2 start{inner.x + (inner.width - block.x) * childAlignment.x,
                     inner.Max().y - (inner.height - block.y) * (1 - childAlignment.y)};
    for (int i = 0; i < count; ++i) {
        // Counting from 0 with three to a line, child 5 sits at column 2, row 1 when rows fill
        // first, and at column 1, row 2 when columns do.
        const int column = fillColumnsFirst ? i / perLine : i % perLine;
        const int row = fillColumnsFirst ? i % perLine : i / perLine;
        const Vec2 position{start.x + column * (cellSize.x + spacing.x),
                            start.y - (row + 1) * cellSize.y - row * spacing.y};
        Place(*children[static_cast<std::size_t>(i)], own, position, cellSize);
    }
}

}  // namespace sw
