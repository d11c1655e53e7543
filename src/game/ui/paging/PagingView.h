#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Prelude.h"

enum class PageDirection { Horizontal, Vertical };

/// What both paging views share: a scroll value that follows drags, and then settles on a whole page.
class PagingView : public Behaviour, public DragHandler {
public:
    static void Describe(TypeInfo<PagingView>& type);

    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

protected:
    float PageStep() const { return _pageWidth + _pageSpacing; }
    /// From a page toward the next: rightward, or downward.
    Vec2 Forward() const { return _direction == PageDirection::Horizontal ? Vec2{1, 0} : Vec2{0, -1}; }
    bool IsMoving() const { return _isDrag || _isDamping; }
    void SettleOn(float value);
    void OnLateUpdate() override;

    float _pageSpacing = 0;
    float _pageWidth = 100;
    Handle<RectTransform> _viewPort;

    float scrollValue = 0;
    float targetScrollValue = 0;
    float _currentVelocity = 0;
    bool _isDrag = false;
    bool _isDamping = true;

private:
    virtual int PageCount() const = 0;
    virtual int CurrentPage() const = 0;
    /// The page at which the scroll value is 0.
    virtual int OriginPage() const = 0;
    virtual bool AcceptsDrag(float /*step*/) const { return true; }
    /// The scroll value has changed, or come to rest.
    virtual void OnScrolled() = 0;

    void OnValidate() const override;
    /// Takes the velocity from the pointer's movement, and returns that movement as a change of the scroll value.
    float Track(const PointerEvent& pointer);
    int TargetPage() const;

    PageDirection _direction = PageDirection::Horizontal;
    float _elasticity = 0.1f;               ///< the settle's smoothing time
    float _threshold = 0.4f;                ///< of a page
    float _velocityThreshold = 30;          ///< units a second
    float _velocityThresholdNextPage = 500; ///< units a second
};
