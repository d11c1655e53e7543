// The scene "WidgetGallery", and the pages that its two paging views show.
#pragma once

#include <memory>
#include <vector>

#include "game/core/Pools.h"
#include "game/ui/paging/FadePageScrollView.h"
#include "game/ui/paging/PageScrollView.h"
#include "harness/Game.h"

namespace harness {

/// A numbered portrait on each page, made from the inactive page in a view's "Pages".
class GalleryPages final : public IPageScrollViewDataSource, public IFadePageScrollViewDataSource {
public:
    static constexpr int Count = 5;

    explicit GalleryPages(Object& view) : pool(view.At("Pages/Page")) {}

    int GetNumberOfPagesForPageScrollView(const PageScrollView& /*view*/) override { return Count; }
    Handle<PageView> GetPageViewInPageScrollView(PageScrollView& view, int index) override;

    int GetNumberOfPages() override { return Count; }
    Handle<Object> PageWillShow(int index, Handle<Object> root) override;
    void PageDidHide(int /*index*/, Handle<Object> page) override { pool.Store(page); }
    void PageDidFocus(int index, Handle<Object> /*page*/) override { focused = index; }
    void UpdateFadeProgress(int index, Handle<Object> page, float progress) override;

    int focused = -1;

private:
    SceneObjectPool pool;
};

/// Opens the scene and gives both paging views their pages. Returns those of the fading one.
std::shared_ptr<GalleryPages> OpenGallery(Game& game);

} // namespace harness
