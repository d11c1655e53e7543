#pragma once

#include <deque>
#include <memory>

#include "game/ui/paging/PagingView.h"

struct PageRange {
    int from = 0;
    int count = 0;
};

namespace RangeExtensions {

/// Throws for an empty range.
int Last(PageRange range);
bool Contains(PageRange range, int n);

} // namespace RangeExtensions

/// A page that can be used again once it has left the view.
class PageView : public Behaviour {
public:
    virtual void VisibilityChanged(bool /*visible*/) {}
};

/// A page that hides by its canvas group's alpha.
class SimplePageView final : public PageView {
public:
    void VisibilityChanged(bool visible) override;
};

class PageScrollView;

class IPageScrollViewDataSource {
public:
    virtual ~IPageScrollViewDataSource() = default;
    virtual int GetNumberOfPagesForPageScrollView(const PageScrollView& view) = 0;
    virtual Handle<PageView> GetPageViewInPageScrollView(PageScrollView& view, int index) = 0;
};

/// A pager that holds only the pages overlapping its viewport, and asks its data source for each as it comes into view.
class PageScrollView final : public PagingView {
public:
    static void Describe(TypeInfo<PageScrollView>& type);

    void SetDataSource(std::shared_ptr<IPageScrollViewDataSource> dataSource);
    /// The page that has been out of view longest; empty when there is none.
    Handle<PageView> GetReusablePage();

    /// A touch holds the pages still.
    void OnInitializePotentialDrag(const PointerEvent& pointer) override;

    /// Raised once the view has come to rest on another page.
    Event<int> OnPageCenterChanged;

private:
    int PageCount() const override;
    int CurrentPage() const override { return _currentPageCenter; }
    int OriginPage() const override { return 0; }
    void OnScrolled() override;
    void OnLateUpdate() override;

    int PageAt(float distance) const;
    void ShowRange(PageRange range);
    Handle<PageView> ShowPage(int index);

    Handle<RectTransform> _content;
    int _currentPageCenter = 0;
    std::shared_ptr<IPageScrollViewDataSource> _dataSource;
    std::deque<Handle<PageView>> _reusablePages;
    PageRange _visiblePageRange;
    std::vector<Handle<PageView>> _visiblePages;
    bool held = false;
};
