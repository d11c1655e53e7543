#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Files.h"
#include "support/GameTest.h"

namespace engine {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// A black screen that shows 20 x 20 units at 10 pixels each.
class DrawingTest : public GameTest {
protected:
    DrawingTest() : GameTest({.width = 200, .height = 200, .drawsEveryFrame = true}) {
        game.Spawn(R"(return { name = "Eye", tag = "MainCamera", position = { 0, 0, -70 },
            Camera { orthographicSize = 10, cullingMask = { "Default" } } })");
    }

    /// A plain disc, 8 units across.
    Handle<SpriteRenderer> Disc(std::string_view fields, std::string_view objectFields = {}) {
        const std::string source =
            fmt::format(R"(return {{ name = "Disc", scale = 19, SpriteRenderer {{ sprite = "fx/dot", {} }}, {} }})",
                        fields, objectFields);
        return game.Spawn(source)->Get<SpriteRenderer>();
    }

    /// A sprite 8 units square around its pivot: red and green below, blue and white above.
    Handle<SpriteRenderer> Chequer() {
        Bitmap pixels(2, 2);
        pixels.pixels = {Red, Green, Blue, WhitePixel};
        const float side = 8 * PixelsPerUnit;
        const Handle<SpriteRenderer> renderer = Disc("", "scale = 1");
        renderer->sprite = std::make_shared<Sprite>(Sprite{
            .texture = Texture::FromBitmap(pixels), .uv = {0, 0, 1, 1}, .box = {-side / 2, -side / 2, side, side}});
        renderer->sprite->texture->filter = TextureFilter::Point;
        return renderer;
    }

    /// The most that two pictures of the same size differ by in a channel of a pixel.
    static int MostApart(const Bitmap& one, const Bitmap& other) {
        int most = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                most = std::max(most, std::abs(one.pixels[i].*channel - other.pixels[i].*channel));
            }
        }
        return most;
    }

    testing::AssertionResult Shows(Vec2 worldPoint, Pixel expected) {
        const glm::ivec2 at = Camera::Main()->WorldToScreenPoint({worldPoint, 0});
        const Pixel seen = game.Picture().At(at.x, at.y);
        const int error = std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b);
        if (error <= 6) return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("it shows {} {} {}", seen.r, seen.g, seen.b);
    }
};

TEST_F(DrawingTest, OrderIsLayerThenOrderThenDepthThenAge) {
    const auto first = Disc(R"(color = "#ff0000")");
    const auto second = Disc(R"(color = "#00ff00")");
    first->enabled = false;
    first->enabled = true;
    EXPECT_TRUE(Shows({0, 0}, Green));
    first->object->SetPosition({0, 0, -500}); // even behind the camera
    EXPECT_TRUE(Shows({0, 0}, Red));
    second->sortingOrder = 1;
    EXPECT_TRUE(Shows({0, 0}, Green));
    second->sortingLayer = SortingLayer::Named("Ground");
    EXPECT_TRUE(Shows({0, 0}, Red));
}

TEST_F(DrawingTest, APageOfAnAtlasKeepsItsColours) {
    // The middle of the bar's green, far redder than it is blue: a device that orders the channels otherwise than
    // the pages would show it swapped.
    game.Spawn(R"(return { name = "Bar", scale = 4, SpriteRenderer { sprite = "ui/fill-green" } })");
    EXPECT_TRUE(Shows({0, 0}, Pixel{95, 208, 40, 255}));
}

TEST_F(DrawingTest, TranslucentAndAdditiveSpritesBlendInOneDrawCall) {
    Disc(R"(color = "#ff0000")", "scale = 60");
    Disc(R"(color = "#0000ff80")", "position = { -5, 0 }");
    Disc(R"(color = "#00ff00", additive = true)", "position = { 5, 0 }");
    EXPECT_TRUE(Shows({-5, 0}, {127, 0, 128}));
    EXPECT_TRUE(Shows({5, 0}, {255, 255, 0}));
    EXPECT_EQ(game.DrawCalls(), 1);
}

TEST_F(DrawingTest, ALargeUprightSpriteKeepsItsTint) { // software renderers treat these apart from all others
    Disc(R"(color = "#4080c080")", "scale = 90");
    EXPECT_TRUE(Shows({0, 0}, {32, 64, 96}));
}

TEST_F(DrawingTest, BakedArtIsUprightAroundItsPivot) {
    Disc(R"(sprite = "fx/flame")", "scale = 6"); // its tip is twice as far above the pivot as its foot is below
    EXPECT_FALSE(Shows({0, 4.5f}, Black));
    EXPECT_TRUE(Shows({0, -4.5f}, Black));
    EXPECT_TRUE(Shows({-2, 4.5f}, Black));
    EXPECT_FALSE(Shows({-2, 0}, Black));
}

TEST_F(DrawingTest, SpritesFlipBankTileAndScroll) {
    const auto chequer = Chequer();
    EXPECT_TRUE(Shows({-3, -3}, Red));
    chequer->flipX = true;
    EXPECT_TRUE(Shows({-3, -3}, Green));
    chequer->flipX = false;

    chequer->object->SetRotation(Euler({0, 60, 0}));
    EXPECT_TRUE(Shows({-3, -3}, Black));
    EXPECT_TRUE(Shows({-1.5f, -3}, Red));
    chequer->object->SetRotation(Euler({0, 0, 0}));

    chequer->drawMode = SpriteDrawMode::Tiled;
    chequer->size = {12, 8};
    EXPECT_TRUE(Shows({5, -3}, Red));
    EXPECT_TRUE(Shows({7, -3}, Black));
    chequer->GetMaterial().mainTextureOffset = {0, -1.5f};
    EXPECT_TRUE(Shows({5, -3}, Blue));
}

TEST_F(DrawingTest, ARewrittenTextureShowsItsNewPixels) {
    const auto chequer = Chequer();
    EXPECT_TRUE(Shows({3, 3}, WhitePixel));
    chequer->sprite->texture->Write({1, 1, 1, 1}, std::array{Red});
    EXPECT_TRUE(Shows({3, 3}, Red));
    EXPECT_TRUE(Shows({3, -3}, Green));
    EXPECT_THROW(chequer->sprite->texture->Write({2, 1, 1, 1}, std::array{Red}), std::out_of_range);
}

TEST_F(DrawingTest, ALineTapersBetweenItsPoints) {
    game.Spawn(R"(return { name = "Beam", position = { 50, 50 }, LineRenderer {
        positions = { { 0, -8 }, { 0, 8 } }, startWidth = 8, endWidth = 0, color = "#00ff00" } })");
    EXPECT_TRUE(Shows({3, -7}, Green));
    EXPECT_TRUE(Shows({0, 6}, Green));
    EXPECT_TRUE(Shows({3, 6}, Black));
}

TEST_F(DrawingTest, ADeeperCameraDrawsOnlyItsOwnLayersOverTheOthers) {
    Disc(R"(color = "#ff0000", sortingOrder = 9)", "scale = 40");
    Disc(R"(color = "#0000ff")", R"(layer = "UI")");
    EXPECT_TRUE(Shows({0, 0}, Red));
    const auto top = game.Spawn(R"(return { name = "Top",
        Camera { depth = 1, orthographicSize = 10, cullingMask = { "UI" }, clearFlags = "DepthOnly" } })");
    EXPECT_TRUE(Shows({0, 0}, Blue));
    EXPECT_TRUE(Shows({6, 0}, Red));
    top->Get<Camera>()->depth = -1;
    EXPECT_TRUE(Shows({0, 0}, Red));
}

TEST_F(DrawingTest, ARenderTextureAndACaptureShowTheSameWayUpOnAMesh) {
    const auto disc = Disc(R"(color = "#00ff00")", "position = { 5, 5 }");
    const Handle<Camera> camera = Camera::Main();
    const TextureRef rendered = Texture::RenderTarget(100, 100);
    camera->targetTexture = rendered;
    camera->Render();
    camera->targetTexture = nullptr;
    const TextureRef captured = Texture::FromBitmap(CaptureScreen());
    disc->enabled = false;

    const auto quad = Object::Create("Quad")->Add<MeshRenderer>();
    quad->mesh = {
        {{-10, -10, 0}, {-10, 10, 0}, {10, -10, 0}, {10, 10, 0}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {0, 1, 2, 3, 2, 1}};
    quad->GetMaterial().color = {1, 1, 1, 0.5f};
    for (const TextureRef& texture : {rendered, captured}) {
        quad->material->mainTexture = texture;
        EXPECT_TRUE(Shows({5, 5}, {0, 128, 0}));
        EXPECT_TRUE(Shows({5, -5}, Black));
    }
}

TEST_F(DrawingTest, AGroupIsShownFromAPictureOfItsOwnWithTheSamePixels) {
    // Overlapping, tinted and turned, from two pages: member by member that takes three draw calls.
    const auto group = game.Spawn(R"(return { name = "Grove", position = { 1.3, -2.1 }, SpriteGroup { members = {
        { sprite = "fx/dot", position = { -2, 0 }, scale = { 14, 14 }, color = "#ff000080" },
        { sprite = "enemies/shot", position = { 0, 1 }, scale = { 0.9, 0.9 }, color = "#00ff00c0" },
        { sprite = "fx/dot", position = { 2, 0.5 }, scale = { 12, 16 }, rotation = 30, color = "#4060ff" } } } })")
                           ->Get<SpriteGroup>();
    EXPECT_EQ(game.DrawCalls(), 4); // the members into the picture, then the picture
    EXPECT_EQ(game.DrawCalls(), 1);
    const Bitmap flat = game.Picture();

    group->GetMaterial(); // a material may change, so the members are drawn as they are
    EXPECT_EQ(game.DrawCalls(), 3);
    const Bitmap members = game.Picture();
    EXPECT_LE(MostApart(flat, members), 2);
    EXPECT_NE(std::ranges::count(members.pixels, Black), std::ssize(members.pixels));

    group->material = nullptr;
    game.host.screenWidth = game.host.screenHeight = 100;
    EXPECT_EQ(game.DrawCalls(), 4); // made again at the new scale
    EXPECT_EQ(game.DrawCalls(), 1);
    group->object->SetActive(false);
    game.DrawCalls();
    group->object->SetActive(true);
    EXPECT_EQ(game.DrawCalls(), 4); // let go of while out of view
}

TEST_F(DrawingTest, AGroupOfOpaqueTilesIsDrawnAsItIsAndHidesWhatLiesUnderIt) {
    Disc(R"(color = "#ff0000", sortingOrder = -1)");
    // Overlapping a little, as the ground's tiles do, so that no seam shows between them.
    game.Spawn(R"(return { name = "Ground", SpriteGroup { members = {
        { sprite = "terrain-woods/land", position = { 0, -9 }, scale = { 1.0005, 1.0005 } },
        { sprite = "terrain-woods/land", position = { 0, 9 }, scale = { 1.0005, 1.0005 } } } } })");
    EXPECT_EQ(game.DrawCalls(), 1);
    EXPECT_EQ(game.DrawCalls(), 1);
    EXPECT_FALSE(Shows({0, 0}, Red));
}

TEST_F(DrawingTest, AGroupOverOpaqueTilesIsShownFromAPictureThatIsOpaqueWhereTheTilesAre) {
    Disc(R"(color = "#ff0000", sortingOrder = -1)", "position = { 5, 5 }, scale = 4");
    // The tile cut off below the middle, and patches on it, one of them reaching over its edge.
    const auto group = game.Spawn(R"(return { name = "Ground", SpriteGroup { members = {
        { sprite = "terrain-woods/land", position = { 0, -9 }, clip = { -20, 0, 40, 20 } },
        { sprite = "terrain-woods/patch", position = { -4, 5 } },
        { sprite = "terrain-woods/patch", position = { 4, 0.5 } } } } })")
                           ->Get<SpriteGroup>();
    // The members into the picture, then its opaque part and the rest of it. The disc is hidden.
    EXPECT_EQ(game.DrawCalls(), 4);
    EXPECT_EQ(game.DrawCalls(), 2);
    EXPECT_FALSE(Shows({5, 5}, Red));
    EXPECT_TRUE(Shows({-5, -5}, Black));
    EXPECT_FALSE(Shows({4, -1}, Black));
    const Bitmap flat = game.Picture();

    group->GetMaterial();
    EXPECT_EQ(game.DrawCalls(), 2);
    const Bitmap members = game.Picture();
    EXPECT_LE(MostApart(flat, members), 2);
}

TEST_F(DrawingTest, AGroupDrawnAPixelOfArtToAPixelStandsOnWholePixels) {
    Camera::Main()->orthographicSize = 100 / PixelsPerUnit; // one pixel of art on each of the screen's
    const auto ground = game.Spawn(R"(return { name = "Ground",
        SpriteGroup { members = { { sprite = "terrain-woods/land" } } } })");
    const auto at = [&](float pixels) {
        ground->SetPosition({pixels / PixelsPerUnit, 0, 0});
        return game.Picture().pixels;
    };
    const auto still = at(0);
    EXPECT_EQ(at(0.3f), still);
    EXPECT_EQ(at(-0.4f), still);
    EXPECT_NE(at(0.7f), still);
    EXPECT_EQ(at(0.7f), at(1));

    Camera::Main()->orthographicSize = 120 / PixelsPerUnit; // drawn smaller, it is filtered as before
    EXPECT_NE(at(0.3f), at(0));
}

TEST_F(DrawingTest, APictureDrawnATexelToAPixelShowsItsTexelsOnWholePixelsAndIsFilteredBetweenThem) {
    // A red texel and a green one, each on one pixel of the screen.
    Bitmap pixels(2, 1);
    pixels.pixels = {Red, Green};
    const float pixel = PixelsPerUnit / 10;
    const Handle<SpriteRenderer> renderer = Disc("", "scale = 1");
    renderer->sprite = std::make_shared<Sprite>(
        Sprite{.texture = Texture::FromBitmap(pixels), .uv = {0, 0, 1, 1}, .box = {0, 0, 2 * pixel, pixel}});
    EXPECT_TRUE(Shows({0.05f, 0.05f}, Red));
    EXPECT_TRUE(Shows({0.15f, 0.05f}, Green));
    renderer->object->SetPosition({0.05f, 0, 0}); // half a pixel on: the second pixel shows half of each
    EXPECT_TRUE(Shows({0.15f, 0.05f}, {128, 128, 0}));
}

TEST_F(DrawingTest, ASpriteDrawnInThePartsThatShowLooksAsItDoesWhole) {
    const SpriteRef parts = FindSprite("terrain-woods/patch");
    ASSERT_FALSE(parts->parts.empty());
    auto whole = std::make_shared<Sprite>(*parts);
    whole->parts.clear();
    // Off whole pixels and stretched, so that filtering reaches across the edges of the parts.
    const Handle<SpriteRenderer> renderer = Disc("", "position = { 0.37, -0.21 }, scale = { 1.5, 1.3 }");
    renderer->sprite = parts;
    const Bitmap inParts = game.Picture();
    renderer->sprite = whole;
    // Only the rounding of the texture's coordinates, which are reckoned from other corners, tells them apart.
    EXPECT_LE(MostApart(game.Picture(), inParts), 2);
}

TEST_F(DrawingTest, EveryShaderCompiles) {
    const auto disc = Disc("");
    const std::string folder = game.host.assetFolder + "/shaders";
    for (const std::string& file : ListFiles(folder, ".frag")) {
        const std::string source = ReadFile(PathInside(folder, file + ".frag"));
        const std::size_t nameStart = source.find(": ") + 2;
        disc->material = Material::Create(source.substr(nameStart, source.find('\n') - nameStart));
        ASSERT_NO_THROW(game.Picture()) << file;
    }
    EXPECT_THROW(Material::Create("No/Such"), std::runtime_error);
}

TEST_F(DrawingTest, APageIsLoadedOnceAndLetGoOnlyWhenNoLongerDrawn) {
    int loads = 0;
    const auto disc = Disc("");
    Sprite sprite = *disc->sprite;
    sprite.texture = Texture::Streamed(1, 1, [&loads](ChannelOrder) {
        ++loads;
        return std::make_shared<Pixel[]>(1);
    });
    disc->sprite = std::make_shared<Sprite>(sprite);
    const auto hideAcross = [&](bool release) {
        disc->enabled = false;
        if (release) World::Current().ReleaseUnusedAssets();
        game.Step();
        disc->enabled = true;
        game.Step();
    };
    game.Step();
    hideAcross(false);
    World::Current().ReleaseUnusedAssets();
    game.Step(2);
    EXPECT_EQ(loads, 1);
    hideAcross(true);
    EXPECT_EQ(loads, 2);
}

} // namespace
} // namespace engine
