/*
 * Turns pointer drags into a scroll value, then springs that value to a whole page after release.
 * The release velocity both helps to choose the page and carries over into the spring. Derived
 * classes place their pages in OnScrolled, which runs after each accepted drag and each settling
 * frame.
 */
#include "game/ui/paging/PagingView.h"

void PagingView::Describe(TypeInfo<PagingView>& type) {
    type.Field("_pageSpacing", &PagingView::_pageSpacing);
    type.Field("_pageWidth", &PagingView::_pageWidth);
    type.Field("_direction", &PagingView::_direction);
    type.Field("_elasticity", &PagingView::_elasticity);
    type.Field("_threshold", &PagingView::_threshold);
    type.Field("_velocityThreshold", &PagingView::_velocityThreshold);
    type.Field("_velocityThresholdNextPage", &PagingView::_velocityThresholdNextPage);
    type.Field("_viewPort", &PagingView::_viewPort);
}

void PagingView::OnDrag(const PointerEvent& pointer) {
    const float step = Track(pointer);
    if (PageCount() == 0 || !AcceptsDrag(step)) return;
    _isDrag = true;
    scrollValue += step;
    OnScrolled();
}

void PagingView::OnEndDrag(const PointerEvent& pointer) {
    const bool moved = std::exchange(_isDrag, false);
    // Track must run before TargetPage, which reads the velocity. A refused or unmoved drag leaves
    // no speed to carry on with.
    if (!AcceptsDrag(Track(pointer)) || !moved) _currentVelocity = 0;
    if (moved) SettleOn(static_cast<float>(TargetPage() - OriginPage()) * PageStep());
}

void PagingView::SettleOn(float value) {
    targetScrollValue = value;
    _isDamping = true;
}

void PagingView::OnLateUpdate() {
    if (_isDrag || !_isDamping || PageCount() == 0) return;

    // A critically damped spring.
    const float seconds = Time::Delta();
    // At an elasticity of 0.1 the rate is 20: from rest, an offset of 100 shrinks to about 40.6
    // after 0.1 seconds, whatever the frame rate.
    const float rate = 2 / _elasticity;
    const float offset = scrollValue - targetScrollValue;
    const float swing = (_currentVelocity + rate * offset) * seconds;
    const float decay = std::exp(-rate * seconds);
    scrollValue = targetScrollValue + (offset + swing) * decay;
    _currentVelocity = (_currentVelocity - rate * swing) * decay;

    if (std::abs(_currentVelocity) < 1) _currentVelocity = 0;
    if (std::abs(scrollValue - targetScrollValue) < 0.1f) {
        scrollValue = targetScrollValue;
        _currentVelocity = 0;
        // Cleared before OnScrolled, so that derived classes see the view at rest in that last
        // call.
        _isDamping = false;
    }
    OnScrolled();
}

void PagingView::OnValidate() const {
    if (!_viewPort || PageStep() <= 0 || _elasticity <= 0) {
        Fail("expected a _viewPort, and a page step and an _elasticity above 0");
    }
}

float PagingView::Track(const PointerEvent& pointer) {
    // Subtracting the image of the origin leaves the movement alone, without the viewport's
    // offset.
    const Vec2 movement = _viewPort->ScreenToLocal(pointer.delta) - _viewPort->ScreenToLocal(Vec2{0});
    const float step = -glm::dot(movement, Forward());
    _currentVelocity = Time::Delta() > 0 ? step / Time::Delta() : 0;
    return step;
}

// With a threshold of 0.4, a slow release at 2.3 from page 2 stays there, while 2.5 goes on to
// page 3. Above _velocityThreshold the velocity sets the direction instead of the position, and
// above _velocityThresholdNextPage it goes on however short the drag.
int PagingView::TargetPage() const {
    const float position = static_cast<float>(OriginPage()) + scrollValue / PageStep();
    const float speed = std::abs(_currentVelocity);
    const bool fast = speed > _velocityThreshold;
    const bool forward = fast ? _currentVelocity > 0 : position >= static_cast<float>(CurrentPage());
    const float left = forward ? std::floor(position) : std::ceil(position);
    const bool goesOn = std::abs(position - left) > _threshold || (fast && speed > _velocityThresholdNextPage);
    const int onward = forward ? 1 : -1;
    return std::clamp(static_cast<int>(left) + (goesOn ? onward : 0), 0, PageCount() - 1);
}
