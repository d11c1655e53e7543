#pragma once

#include <memory>

#include "game/ui/paging/PagingView.h"

class IFadePageScrollViewDataSource {
public:
    virtual ~IFadePageScrollViewDataSource() = default;
    virtual int GetNumberOfPages() = 0;
    /// Returns the page's object, below `root`.
    virtual Handle<Object> PageWillShow(int index, Handle<Object> root) = 0;
    virtual void PageDidHide(int index, Handle<Object> page) = 0;
    virtual void PageDidFocus(int index, Handle<Object> page) = 0;
    /// From 1, fully shown, to 0.
    virtual void UpdateFadeProgress(int index, Handle<Object> page, float progress) = 0;
};

/// A pager of two pages: the next one slides in over the current one, which drifts away and fades.
class FadePageScrollView final : public PagingView {
public:
    static void Describe(TypeInfo<FadePageScrollView>& type);

    void Init(int pageIdx, std::shared_ptr<IFadePageScrollViewDataSource> dataSource);
    void ScrollToNextPage();

    bool InteractableLocked = false;

private:
    int PageCount() const override { return _dataSource ? _dataSource->GetNumberOfPages() : 0; }
    int CurrentPage() const override { return _currentPageIdx; }
    int OriginPage() const override { return _currentPageIdx; }
    bool AcceptsDrag(float step) const override;
    void OnScrolled() override;

    bool HasNeighbour(int side) const { return _currentPageIdx + side >= 0 && _currentPageIdx + side < PageCount(); }
    /// Makes the neighbour on that side, -1 or 1, the entering page, if there is one.
    void EnterFrom(int side);
    void HideEnteringPage();
    void AdoptEnteringPage();

    Handle<Object> _rootContent;
    Handle<Object> _activePage;
    Handle<Object> _enterPage;
    int _currentPageIdx = 0;
    int _enterPageIdx = 0;
    std::shared_ptr<IFadePageScrollViewDataSource> _dataSource;
};
