/*
 * Moves between two pages whose objects come from a data source. The scroll value is measured from
 * the current page, so passing a full page step makes the entering page current and shifts the
 * scroll values back by that step. The data source hears when a page is shown, hidden, focused or
 * faded.
 */
#include "game/ui/paging/FadePageScrollView.h"

namespace {

const Registered<FadePageScrollView> registered;

/// How far the current page gives way, in page steps, while the next one takes its place.
constexpr float Drift = 0.2f;

// Zero counts as forward.
int SideOf(float value) {
    return value < 0 ? -1 : 1;
}

} // namespace

void FadePageScrollView::Describe(TypeInfo<FadePageScrollView>& type) {
    type.Inherit<PagingView>();
    type.Field("_rootContent", &FadePageScrollView::_rootContent);
    type.Field("InteractableLocked", &FadePageScrollView::InteractableLocked);
    type.Operation("ScrollToNextPage", &FadePageScrollView::ScrollToNextPage);
}

void FadePageScrollView::Init(int pageIdx, std::shared_ptr<IFadePageScrollViewDataSource> dataSource) {
    _dataSource = std::move(dataSource);
    _currentPageIdx = pageIdx;
    _activePage = _dataSource->PageWillShow(pageIdx, _rootContent);
    _dataSource->PageDidFocus(pageIdx, _activePage);
}

void FadePageScrollView::ScrollToNextPage() {
    if (!HasNeighbour(1)) return;
    // The target is one step from the current page; adopting the entering page later brings it
    // back to 0.
    EnterFrom(1);
    SettleOn(PageStep());
}

bool FadePageScrollView::AcceptsDrag(float step) const {
    // Where there is no neighbour, only a step back toward the current page is accepted.
    const int side = SideOf(scrollValue + step);
    return !InteractableLocked && (HasNeighbour(side) || SideOf(step) != side);
}

void FadePageScrollView::OnScrolled() {
    // With a step of 100, a scroll value of 120 adopts the next page and leaves 20, from which the
    // positions below are worked out.
    if (std::abs(scrollValue) >= PageStep()) {
        EnterFrom(SideOf(scrollValue));
        if (_enterPage) AdoptEnteringPage();
    }
    const int side = SideOf(scrollValue);
    if (IsMoving()) EnterFrom(side);

    const float progress = std::abs(scrollValue) / PageStep();
    const Vec3 step{Forward() * (static_cast<float>(side) * PageStep()), 0};
    _dataSource->UpdateFadeProgress(_currentPageIdx, _activePage, 1 - progress);
    // Halfway through a step of 100 the current page stands at -10 and the entering one at 50.
    _activePage->SetLocalPosition(-step * progress * Drift);
    if (!_enterPage) return;
    if (IsMoving()) {
        _enterPage->SetLocalPosition(step * (1 - progress));
    } else {
        // The view came to rest back on the current page, so the neighbour goes and the focus
        // returns.
        HideEnteringPage();
        _dataSource->PageDidFocus(_currentPageIdx, _activePage);
    }
}

void FadePageScrollView::EnterFrom(int side) {
    if (_enterPage && _enterPageIdx == _currentPageIdx + side) return;
    if (_enterPage) HideEnteringPage();
    if (!HasNeighbour(side)) return;
    _enterPageIdx = _currentPageIdx + side;
    _enterPage = _dataSource->PageWillShow(_enterPageIdx, _rootContent);
    _enterPage->MakeLastSibling();
    _dataSource->UpdateFadeProgress(_enterPageIdx, _enterPage, 1);
}

void FadePageScrollView::HideEnteringPage() {
    // The handle is already empty when the data source is called.
    _dataSource->PageDidHide(_enterPageIdx, std::exchange(_enterPage, {}));
}

void FadePageScrollView::AdoptEnteringPage() {
    const float passed = static_cast<float>(_enterPageIdx - _currentPageIdx) * PageStep();
    scrollValue -= passed;
    targetScrollValue -= passed;
    _dataSource->PageDidHide(_currentPageIdx, _activePage);
    _currentPageIdx = _enterPageIdx;
    _activePage = std::exchange(_enterPage, {});
    _dataSource->PageDidFocus(_currentPageIdx, _activePage);
}
