/*
 * Sizes and places rectangles in two passes. The first goes from the children up: a fitter takes
 * its size from the content beside it, then the layout group on the same object places its items
 * within that size. The second goes from the top down and moves objects after their anchors, which
 * the first pass may have changed. Groups compute in offsets from the upper left corner, and Place
 * turns these into anchors and positions.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

const Registered<ContentSizeFitter, LinearLayoutGroup, GridLayoutGroup> registered;

void RunLayouts(const Object& object) {
    if (!object.IsActive()) return;
    // Children first, since fitters and groups read the sizes of their items; the fitter before
    // the group, since Arrange aligns within the fitted size.
    object.ForEachChild(RunLayouts);
    if (const auto fitter = object.Get<ContentSizeFitter>(); fitter && fitter->enabled) fitter->Fit();
    if (const auto group = object.Get<LayoutGroup>(); group && group->enabled) group->Arrange();
}

void FollowAnchors(const Object& object, const Rect& parentRect) {
    if (!object.IsActive()) return;
    const Handle<RectTransform> own = object.Get<RectTransform>();
    const Rect rect = own ? own->FollowAnchors(parentRect) : parentRect;
    object.ForEachChild([&rect](const Object& child) { FollowAnchors(child, rect); });
}

int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

void RebuildLayout(Object& object) {
    RunLayouts(object);
    const Handle<RectTransform> above = object.Parent() ? object.Parent()->GetInParents<RectTransform>() : nullptr;
    FollowAnchors(object, above ? above->GetRect() : Rect{});
}

void ContentSizeFitter::Describe(TypeInfo<ContentSizeFitter>& type) {
    type.Field("horizontal", &ContentSizeFitter::horizontal);
    type.Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::Fit() const {
    RectTransform& rect = *object->Require<RectTransform>();
    for (const auto& component : object->Components()) {
        const auto* content = dynamic_cast<const HasPreferredSize*>(component.get());
        // Picks per axis: with only horizontal set, a 200 by 50 rectangle beside content of 120 by
        // 80 becomes 120 by 50.
        if (content) rect.SetSize(glm::mix(rect.Size(), content->PreferredSize(), glm::bvec2{horizontal, vertical}));
    }
}

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    object->ForEachChild([&items](const Object& child) {
        if (RectTransform* rect = child.Get<RectTransform>().Get(); rect && child.IsActiveSelf()) items.push_back(rect);
    });
    return items;
}

Vec2 LayoutGroup::Room() const {
    return object->Require<RectTransform>()->Size() - PaddingSize();
}

Vec2 LayoutGroup::StartOffset(Vec2 blockSize) const {
    // Offsets run downward but the alignment upward, hence 1 - y. A room of 200 by 100, a block of
    // 50 by 40 and alignment (0.5, 1) give the left padding plus 75 and the top padding plus 0.
    return Vec2{padding.x, padding.w} + (Room() - blockSize) * Vec2{childAlignment.x, 1 - childAlignment.y};
}

void LayoutGroup::Place(RectTransform& item, Vec2 offset, Vec2 size) {
    item.anchorMin = item.anchorMax = {0, 1};
    item.sizeDelta = size;
    // Goes from the upper left corner to the pivot: offset (10, 20), size (100, 40) and a centred
    // pivot give (60, -40). The object reaches its new anchor only in the second pass, which keeps
    // this offset.
    item.SetAnchoredPosition(Vec2{offset.x, -offset.y - size.y} + size * item.pivot);
}

void LinearLayoutGroup::Describe(TypeInfo<LinearLayoutGroup>& type) {
    type.Inherit<LayoutGroup>();
    type.Field("vertical", &LinearLayoutGroup::vertical);
    type.Field("spacing", &LinearLayoutGroup::spacing);
}

void LinearLayoutGroup::Arrange() const {
    const int along = vertical ? 1 : 0;
    float next = StartOffset(BlockSize())[along];
    for (RectTransform* item : Items()) {
        const Vec2 size = item->Size();
        // Across the line each item is aligned by its own size; along it, the running position
        // replaces the offset.
        Vec2 offset = StartOffset(size);
        offset[along] = next;
        Place(*item, offset, size);
        next += size[along] + spacing;
    }
}

Vec2 LinearLayoutGroup::BlockSize() const {
    // Starts one gap short, so sizes 30 and 20 with spacing 5 give 55.
    Vec2 sum{-spacing};
    Vec2 largest{0};
    for (const RectTransform* item : Items()) {
        const Vec2 size = item->Size();
        sum += size + spacing;
        largest = glm::max(largest, size);
    }
    return glm::max(vertical ? Vec2{largest.x, sum.y} : Vec2{sum.x, largest.y}, 0.0f);
}

void GridLayoutGroup::Describe(TypeInfo<GridLayoutGroup>& type) {
    type.Inherit<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
    type.Field("startCorner", &GridLayoutGroup::startCorner);
    type.Field("startAxis", &GridLayoutGroup::startAxis);
    type.Field("constraint", &GridLayoutGroup::constraint);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

Vec2 GridLayoutGroup::PreferredSize() const {
    return BlockSize(Shape(static_cast<int>(Items().size()))) + PaddingSize();
}

void GridLayoutGroup::Arrange() const {
    const std::vector<RectTransform*> items = Items();
    const auto count = static_cast<int>(items.size());
    const glm::ivec2 fullShape = Shape(count);
    const int along = Along();
    const int perLine = fullShape[along];
    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell{i / perLine};
        cell[along] = i % perLine;
        glm::ivec2 shape = fullShape;
        // Counts from the line's first item: the third line of 7 items at 3 a line has 7 - 6 = 1
        // cell.
        if (AlignsLastLineAlone()) shape[along] = std::min(perLine, count - (i - cell[along]));
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) cell.x = shape.x - 1 - cell.x;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) cell.y = shape.y - 1 - cell.y;
        Place(*items[i], StartOffset(BlockSize(shape)) + Vec2{cell} * (cellSize + spacing), cellSize);
    }
}

glm::ivec2 GridLayoutGroup::Shape(int itemCount) const {
    // An empty grid counts as one cell, which also keeps the bounds of the clamp below in order.
    const int count = std::max(itemCount, 1);
    const int along = Along();
    int perLine = std::max(constraintCount, 1);
    if (constraint == Constraint::Flexible) {
        const float step = std::max(cellSize[along] + spacing[along], 1.0f);
        // A room of 320 with cells of 100 and spacing 10 holds 330 / 110 = 3; the small addend
        // keeps rounding from losing a cell that just fits.
        perLine = static_cast<int>((Room()[along] + spacing[along]) / step + 0.001f);
    } else if ((constraint == Constraint::FixedColumnCount) != (startAxis == Axis::Horizontal)) {
        // With 3 rows filled row by row, 7 items need 3 a line, while 4 items need 2 and fill only
        // 2 rows.
        perLine = DivideUp(count, perLine); // the constraint fixes the number of lines
    }
    perLine = std::clamp(perLine, 1, count);
    glm::ivec2 shape{DivideUp(count, perLine)};
    shape[along] = perLine;
    return shape;
}

} // namespace engine
