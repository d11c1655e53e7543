#include <algorithm>
#include <iterator>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/Batcher.h"
#include "engine/render/Quads.h"
#include "support/GameTest.h"

namespace engine {
namespace {

/// Writes down what it is asked to draw, one letter a call: "d" for a draw, "e" for one that needs no filtering, and
/// "|" for the end of a pass.
class RecordingDevice final : public GraphicsDevice {
public:
    std::unique_ptr<DeviceTexture> CreateTexture(int, int, TextureFilter) override {
        heldAtMaking.push_back(held);
        return std::make_unique<Copy>(held);
    }
    void SetTarget(DeviceTexture*) override {}
    void Clear(const Color&) override {}
    void Draw(const DrawCall& call) override {
        calls += call.exact ? 'e' : 'd';
        shaders.push_back(call.material.shader.get().name);
    }
    void EndPass() override { calls += '|'; }
    Bitmap ReadPixels() override { return {1, 1}; }

    std::string calls;
    std::vector<std::string> shaders;
    int held = 0;                  ///< copies of textures
    std::vector<int> heldAtMaking; ///< how many copies it held as it made each one

private:
    struct Copy final : DeviceTexture {
        explicit Copy(int& count) : held(++count) {}
        ~Copy() override { --held; }
        void Upload(int, std::span<const Pixel>, ChannelOrder) override {}

        int& held;
    };
};

/// A screen of 200 x 200 pixels that shows 20 x 20 units.
class BatcherTest : public GameTest {
protected:
    BatcherTest() : GameTest({.width = 200, .height = 200}) {
        batcher.Begin(nullptr, glm::ortho(-10.f, 10.f, -10.f, 10.f));
    }

    /// A square of `side` units around the origin, turned by `degrees`.
    static std::vector<Vertex> Quad(float side, float degrees = 0) {
        std::vector<Vertex> quad;
        AddQuad(quad, {-side / 2, -side / 2, side, side}, {0, 0, 1, 1}, WhitePixel);
        const Mat4 turn = glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 0, 1));
        for (Vertex& corner : quad) corner.position = Vec2(turn * Vec4(corner.position, 0, 1));
        return quad;
    }

    /// A square in a batch of its own.
    void Square(float side, float degrees = 0) { batcher.Draw(Quad(side, degrees), Mat4(1), textures.at(next++ % 2)); }

    void Tile(Pixel color) {
        std::vector<Vertex> quad;
        AddQuad(quad, {0, 0, 1, 1}, {0, 0, 1, 1}, color);
        batcher.Draw(quad, Mat4(1), textures.front());
    }

    std::string Drawn() {
        batcher.Flush();
        return std::exchange(device.calls, {});
    }

    RecordingDevice device;
    Batcher batcher{device};
    std::vector<TextureRef> textures{Texture::FromBitmap({1, 1}), Texture::FromBitmap({1, 1})};
    std::size_t next = 0;
};

TEST_F(BatcherTest, ATurnedPictureIsKeptApartFromTheLargeUprightOnesAroundIt) {
    Square(20);    // the ground
    Square(2, 30); // an enemy, which would slow down the ground wherever it is
    Square(3);     // small upright things go along with it
    Square(2, 30);
    Square(10); // a large upright one is kept apart again
    EXPECT_EQ(Drawn(), "d|ddd|d");

    batcher.Clear({0, 0, 0, 1}); // a new frame
    Square(3);
    Square(2, 30); // too little drawn the fast way to be worth a pass of its own
    Square(3);
    EXPECT_EQ(Drawn(), "ddd");

    batcher.Clear({0, 0, 0, 1});
    // One call of one picture, as a group draws its members: the turned member is kept apart all the same.
    std::vector<Vertex> members = Quad(20);
    std::ranges::copy(Quad(2, 30), std::back_inserter(members));
    std::ranges::copy(Quad(10), std::back_inserter(members));
    batcher.Draw(members, Mat4(1), textures.front());
    EXPECT_EQ(Drawn(), "d|d|d");
}

TEST_F(BatcherTest, TintedQuadsAreBatchedApartFromPlainOnes) {
    constexpr Pixel Shaded{200, 220, 255, 255};
    Tile(WhitePixel);
    Tile(WhitePixel);
    Tile(Shaded);
    Tile(WhitePixel);
    EXPECT_EQ(Drawn(), "ddd");
    EXPECT_EQ(device.shaders, (std::vector<std::string>{"Sprites/Untinted", "Sprites/Default", "Sprites/Untinted"}));
}

TEST_F(BatcherTest, OnlyQuadsThatShowATexelOnEachWholePixelGoUnfiltered) {
    const TextureRef picture = Texture::FromBitmap({10, 10}); // a unit across, at this screen's 10 pixels a unit
    const Mat4 none(1);
    const struct {
        const char* what;
        Mat4 transform;
        MaterialRef material;
        const char* drawn;
    } cases[] = {
        {"on whole pixels", glm::translate(none, {0.3f, -2, 0}), {}, "e"},
        {"mirrored", glm::scale(none, {-1, 1, 1}), {}, "e"},
        {"half a pixel off", glm::translate(none, {0.05f, 0, 0}), {}, "d"},
        {"stretched", glm::scale(none, {1.2f, 1, 1}), {}, "d"},
        {"turned a quarter", glm::rotate(none, glm::half_pi<float>(), {0, 0, 1}), {}, "d"},
        {"with a shader of its own", none, Material::Create("Sprites/Default"), "d"},
    };
    for (const auto& each : cases) {
        batcher.Draw(Quad(1), each.transform, picture, each.material);
        EXPECT_EQ(Drawn(), each.drawn) << each.what;
    }
}

TEST_F(BatcherTest, AtASceneLoadWhatTheLastFrameDidNotShowIsLetGoBeforeTheNextSceneMakesItsOwn) {
    const auto page = [] { return Texture::Streamed(1, 1, [](ChannelOrder) { return std::make_shared<Pixel[]>(1); }); };
    const TextureRef shown = page();
    const TextureRef hidden = page(); // under the shut door
    const TextureRef wanted = page(); // hidden too, but the next scene puts it on ahead
    const TextureRef door = page();
    TextureRef picture = Texture::FromBitmap({1, 1}); // of an object that the load destroys
    for (int frame = 0; frame < 2; ++frame) {         // the hidden ones go on the device one a frame
        batcher.Draw(Quad(4), Mat4(1), hidden);
        batcher.Draw(Quad(4), Mat4(1), wanted);
        batcher.Draw(Quad(20), Mat4(1), door, {}, true);
        batcher.Draw(Quad(4), Mat4(1), shown);
        batcher.Draw(Quad(4), Mat4(1), picture);
        batcher.EndFrame();
    }
    ASSERT_EQ(device.held, 5);
    picture.reset();

    batcher.Textures().Want(wanted);
    batcher.Textures().ForgetUse();
    EXPECT_FALSE(batcher.Textures().Holds(hidden));
    EXPECT_TRUE(batcher.Textures().Holds(wanted));
    EXPECT_TRUE(batcher.Textures().Holds(door)) << "the last frame showed it, and the next may too";
    EXPECT_EQ(device.held, 3);

    // The next scene's first frame makes its page in a flush of its own, as a camera with a target does, while what
    // the last frame showed is still held.
    device.heldAtMaking.clear();
    batcher.Draw(Quad(4), Mat4(1), door, {}, true);
    batcher.Draw(Quad(4), Mat4(1), page());
    batcher.Flush();
    EXPECT_EQ(device.heldAtMaking, std::vector<int>{3});
    batcher.EndFrame();
    EXPECT_FALSE(batcher.Textures().Holds(shown)) << "that frame did not use it";
    EXPECT_FALSE(batcher.Textures().Holds(wanted)) << "only the load kept it";
}

TEST_F(BatcherTest, APageThatNoFrameUsesForFiveSecondsIsLetGo) {
    const auto page = [] { return Texture::Streamed(1, 1, [](ChannelOrder) { return std::make_shared<Pixel[]>(1); }); };
    const TextureRef door = page(); // drawn as the scene opens, then no more
    const TextureRef hidden = page();
    const TextureRef ahead = page();
    batcher.Draw(Quad(4), Mat4(1), door);
    batcher.Draw(Quad(4), Mat4(1), hidden);
    batcher.Draw(Quad(4), Mat4(1), ahead);
    batcher.EndFrame();
    for (int frame = 0; frame < 5 * 60; ++frame) {
        batcher.Draw(Quad(4), Mat4(1), hidden);
        batcher.Draw(Quad(20), Mat4(1), textures.front(), {}, true);
        batcher.Preload(ahead);
        batcher.EndFrame();
    }
    EXPECT_TRUE(batcher.Textures().Holds(door)) << "not yet";
    batcher.EndFrame();
    EXPECT_FALSE(batcher.Textures().Holds(door));
    EXPECT_TRUE(batcher.Textures().Holds(hidden));
    EXPECT_TRUE(batcher.Textures().Holds(ahead));
}

} // namespace
} // namespace engine
