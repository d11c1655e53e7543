#include "engine/render/Batcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

/// Puts atlases on the device in a scene's first frames, a page a frame, and keeps them there, so that play does not
/// hitch when they are first needed. Those that the scene before held stay on it through the load.
class AtlasPreload final : public Renderer {
public:
    static void Describe(TypeInfo<AtlasPreload>& type) { type.Field("atlases", &AtlasPreload::atlases); }

    Rect Bounds() const override { return {}; }
    bool IsOverlay() const override { return true; }

    void Draw(Batcher& batcher) const override {
        for (const TextureRef& page : pages) batcher.Preload(page);
    }

private:
    void OnValidate() const override {
        for (const std::string& atlas : atlases) {
            if (SpriteLibrary::Current().PagesOf(atlas).empty()) Fail("expected an atlas, found \"{}\"", atlas);
        }
    }

    void OnCreate() override {
        for (const std::string& atlas : atlases) {
            std::ranges::copy(SpriteLibrary::Current().PagesOf(atlas), std::back_inserter(pages));
        }
        for (const TextureRef& page : pages) RenderSystem::Current().Want(page);
    }

    std::vector<std::string> atlases;
    std::vector<TextureRef> pages;
};

const Registered<AtlasPreload> registered;

} // namespace
} // namespace engine
