// Components that size and place rectangles for you.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

/// Brings every active rectangle on and below an object up to date, deepest layouts first. Canvases do it each frame.
void RebuildLayout(Object& object);

/// A component that knows how much room its content takes.
class HasPreferredSize {
public:
    virtual Vec2 PreferredSize() const = 0;

protected:
    ~HasPreferredSize() = default;
};

/// Sizes its rectangle to the text or layout group beside it.
class ContentSizeFitter final : public Component {
public:
    static void Describe(TypeInfo<ContentSizeFitter>& type);

    void Fit() const;

    bool horizontal = false;
    bool vertical = false;
};

/// Places the active rectangles directly below it.
class LayoutGroup : public Component, public HasPreferredSize {
public:
    static void Describe(TypeInfo<LayoutGroup>& type);

    virtual void Arrange() const = 0;

    Vec4 padding{0};           ///< left, bottom, right, top
    Vec2 childAlignment{0.5f}; ///< (0, 0) is the lower left corner

protected:
    // Offsets count from the upper left corner, rightward and downward.

    std::vector<RectTransform*> Items() const;
    Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    /// The size inside the padding.
    Vec2 Room() const;
    /// Where a block of that size starts, by the padding and the alignment.
    Vec2 StartOffset(Vec2 blockSize) const;
    static void Place(RectTransform& item, Vec2 offset, Vec2 size);

private:
    void OnValidate() const override { object->Require<RectTransform>(); }
};

/// A row from left to right, or a column from the top down. Items keep their sizes.
class LinearLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeInfo<LinearLayoutGroup>& type);

    Vec2 PreferredSize() const override { return BlockSize() + PaddingSize(); }
    void Arrange() const override;

    bool vertical = false;
    float spacing = 0;

private:
    Vec2 BlockSize() const;
};

/// Lines of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(TypeInfo<GridLayoutGroup>& type);

    Vec2 PreferredSize() const override;
    void Arrange() const override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

private:
    /// Whether a short last line is aligned by itself rather than with the full lines.
    virtual bool AlignsLastLineAlone() const { return false; }

    int Along() const { return startAxis == Axis::Horizontal ? 0 : 1; }
    /// Columns and rows.
    glm::ivec2 Shape(int itemCount) const;
    Vec2 BlockSize(glm::ivec2 shape) const { return Vec2{shape} * (cellSize + spacing) - spacing; }
};

} // namespace engine
