/*
 * Feeds the two paging views of a test scene with numbered pages. Each view gets its own
 * GalleryPages, whose pool copies that view's page; Fill then dresses a page for its index,
 * whether new or reused.
 */
#include "harness/Gallery.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace harness {
namespace {

Handle<Object> Fill(Handle<Object> page, int index) {
    page->name = fmt::format("Page{}", index);
    page->At("Icon")->Require<Image>()->sprite = FindSprite(fmt::format("ui/avatar-{}", index));
    // Indices start at 0 but the label at 1: index 0 shows avatar-0 and "PAGE 1".
    page->At("Text")->Require<Text>()->text = fmt::format("PAGE {}", index + 1);
    return page;
}

} // namespace

Handle<PageView> GalleryPages::GetPageViewInPageScrollView(PageScrollView& view, int index) {
    // A page the view can spare is taken before the pool is asked, and Fill overwrites its old
    // name, picture and text.
    const Handle<PageView> reused = view.GetReusablePage();
    return Fill(reused ? reused->object : pool.Get(), index)->Require<PageView>();
}

Handle<Object> GalleryPages::PageWillShow(int index, Handle<Object> /*root*/) {
    return Fill(pool.Get(), index);
}

void GalleryPages::UpdateFadeProgress(int /*index*/, Handle<Object> page, float progress) {
    page->Require<CanvasGroup>()->alpha = progress;
}

std::shared_ptr<GalleryPages> OpenGallery(Game& game) {
    game.Open("WidgetGallery");
    Object& pager = *Scenes::At("Pager");
    pager.Require<PageScrollView>()->SetDataSource(std::make_shared<GalleryPages>(pager));
    Object& fadePager = *Scenes::At("FadePager");
    auto fading = std::make_shared<GalleryPages>(fadePager);
    fadePager.Require<FadePageScrollView>()->Init(0, fading);
    game.Step();
    return fading;
}

} // namespace harness
