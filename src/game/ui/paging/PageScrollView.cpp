/*
 * Shows the pages that overlap the viewport and recycles the rest. Each change of the scroll value
 * moves the content the other way and works out the visible range. Pages that leave it are queued
 * for the data source to take back through GetReusablePage.
 */
#include "game/ui/paging/PageScrollView.h"

#include "engine/services/Input.h"
#include "engine/ui/Canvas.h"

const Registered<PageView, SimplePageView, PageScrollView> registered;

int RangeExtensions::Last(PageRange range) {
    if (range.count == 0) Fail("Empty range has no to()");
    return range.from + range.count - 1;
}

bool RangeExtensions::Contains(PageRange range, int n) {
    return range.from <= n && n < range.from + range.count;
}

void SimplePageView::VisibilityChanged(bool visible) {
    object->Require<CanvasGroup>()->alpha = visible ? 1 : 0;
}

void PageScrollView::Describe(TypeInfo<PageScrollView>& type) {
    type.Inherit<PagingView>();
    type.Field("_content", &PageScrollView::_content);
    type.Field("OnPageCenterChanged", &PageScrollView::OnPageCenterChanged);
}

void PageScrollView::SetDataSource(std::shared_ptr<IPageScrollViewDataSource> dataSource) {
    // Retires the old source's pages while the range still matches them.
    ShowRange({});
    _dataSource = std::move(dataSource);
    scrollValue = 0;
    // Starts a settle even at 0, so that the next late update shows the first pages.
    SettleOn(0);
}

Handle<PageView> PageScrollView::GetReusablePage() {
    if (_reusablePages.empty()) return {};
    const Handle<PageView> page = _reusablePages.front();
    _reusablePages.pop_front();
    return page;
}

void PageScrollView::OnInitializePotentialDrag(const PointerEvent& /*pointer*/) {
    _currentVelocity = 0;
    _isDamping = false;
    held = true;
}

int PageScrollView::PageCount() const {
    return _dataSource ? _dataSource->GetNumberOfPagesForPageScrollView(*this) : 0;
}

void PageScrollView::OnScrolled() {
    _content->SetAnchoredPosition(-Forward() * scrollValue);
    const float half = std::abs(glm::dot(_viewPort->Size(), Forward())) / 2;
    const int first = PageAt(scrollValue - half);
    ShowRange({first, PageAt(scrollValue + half) - first + 1});

    // While the view moves, a page passing the middle is not reported.
    if (const int center = PageAt(scrollValue); !IsMoving() && center != _currentPageCenter) {
        OnPageCenterChanged(center);
        _currentPageCenter = center;
    }
}

void PageScrollView::OnLateUpdate() {
    if (held && !Input::TouchHeld()) {
        held = false;
        _isDamping = true; // a tap must not leave the view between two pages
    }
    PagingView::OnLateUpdate();
}

// Page centres lie one step apart, starting at 0, and the gap after a page counts as part of it.
// With a width of 100 and a spacing of 20, distance 60 gives page 0 and 70 gives page 1. The
// callers need at least one page, which the base class checks before OnScrolled.
int PageScrollView::PageAt(float distance) const {
    if (distance < 0) return 0;
    return std::min(static_cast<int>((_pageWidth / 2 + distance) / PageStep()), PageCount() - 1);
}

// Entry i of _visiblePages is page _visiblePageRange.from + i, so both change together. Going from
// pages 1 and 2 to 2 and 3 hides 1, keeps 2 and asks for 3. Leaving pages are queued first, so
// that the new ones can reuse them.
void PageScrollView::ShowRange(PageRange range) {
    using RangeExtensions::Contains;
    const PageRange before = std::exchange(_visiblePageRange, range);
    const std::vector<Handle<PageView>> pages = std::exchange(_visiblePages, {});
    for (int i = 0; i < before.count; ++i) {
        if (Contains(range, before.from + i)) continue;
        pages[i]->VisibilityChanged(false);
        _reusablePages.push_back(pages[i]);
    }
    for (int index = range.from; Contains(range, index); ++index) {
        _visiblePages.push_back(Contains(before, index) ? pages[index - before.from] : ShowPage(index));
    }
}

Handle<PageView> PageScrollView::ShowPage(int index) {
    const Handle<PageView> page = _dataSource->GetPageViewInPageScrollView(*this, index);
    page->object->SetParent(_content->object, Object::Keep::Local);
    page->object->SetLocalPosition({Forward() * (static_cast<float>(index) * PageStep()), 0});
    page->VisibilityChanged(true);
    return page;
}
