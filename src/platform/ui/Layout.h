#pragma once

#include "platform/ui/RectTransform.h"

namespace sw {

// Overrides the sizes that a layout group reads from an element. Negative values leave the element's own.
class LayoutElement : public Component {
public:
    Vec2 minimumSize{-1};
    Vec2 preferredSize{-1};
    // Shares of the room left over, handed out among the siblings that ask for some.
    Vec2 flexibleSize{-1};
    // Takes the element out of its group's layout altogether.
    bool ignoreLayout = false;
};

// Places its children one after another, or in a grid. Runs in every layout pass, and at once through
// Interface::RebuildLayout.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    // Where the children sit when they take less room than the group has.
    Vec2 childAlignment = Anchor::kTopLeft;

    // The size that the children ask for, with padding and spacing.
    virtual Vec2 GetPreferredSize() const = 0;
    // Sets every child's rectangle inside the group's.
    virtual void ArrangeChildren(const Rect& own) = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    static Vec2 PreferredSizeOf(const RectTransform& child);
    static Vec2 FlexibleSizeOf(const RectTransform& child);
    static void Place(RectTransform& child, const Rect& own, Vec2 position, Vec2 size);
};

// A row (horizontal) or column (vertical) of children.
class LinearLayout : public LayoutGroup {
public:
    bool vertical = true;
    float spacing = 0;
    // Whether the group sets the children's sizes, and whether they grow to fill the room.
    bool controlWidth = true;
    bool controlHeight = true;
    bool expandWidth = false;
    bool expandHeight = false;
    // Lays the children out from the end: right to left, or bottom to top.
    bool reverse = false;

    Vec2 GetPreferredSize() const override;
    void ArrangeChildren(const Rect& own) override;
};

// Children in cells of one size, filling rows first (or columns), wrapping at the group's edge.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    bool fillColumnsFirst = false;
    // A fixed number of columns (or rows when filling columns first); 0 fits as many as the width allows.
    int constraintCount = 0;

    Vec2 GetPreferredSize() const override;
    void ArrangeChildren(const Rect& own) override;

private:
    int Columns(float width) const;
};

// Sizes its own element to what its content asks for, along the axes chosen: a list that grows with its rows.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;
};

// Keeps its element at a height of its own and scales it down, evenly, when its parent is less tall: rows of tiles
// that would otherwise be cut off on a wide screen. An element stretched along its parent's height is given that
// height in its own units.
class ScaleToFitHeight : public Component {
public:
    float height = 0;
};

}  // namespace sw
