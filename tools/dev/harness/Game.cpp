/*
 * Drives the whole game without a window: it fills a host with headless services, builds a world
 * on it and lets time pass only when told to. Step is where frames happen, so touches and waits
 * all come down to it. The host and the store file outlive the world, which lets Relaunch and
 * Crash start a new one on the same save. Log lines are gathered on the side for TakeErrors and
 * Logged.
 */
#include "harness/Game.h"

#include "engine/render/RenderSystem.h"
#include "engine/resources/Content.h"
#include "engine/scene/Hierarchy.h"
#include "engine/services/Input.h"
#include "platform/BuildInfo.h"
#include "platform/headless/OffscreenDevice.h"

namespace harness {
namespace {

constexpr std::size_t LinesKept = 10'000;

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Game::FrameTime));
}

} // namespace

Game::Game(GameOptions options) : options(options) {
    host.assetFolder = platform::BuildInfo::AssetFolder();
    host.bakedFolder = platform::BuildInfo::BakedFolder();
    host.screenWidth = options.width;
    host.screenHeight = options.height;
    host.Provide<StoreFile>(storeFile);
    host.Provide<Clock>(clock);
    services.ProvideTo(host);
    host.Provide<CrashReporter>(crashReporter);
    if (options.drawsEveryFrame) OpenDevice();
    if (!options.firstLaunch) storeFile.saved["TutorialCompleted"] = 1;
    // Comes after the services, the optional device and the tutorial flag, so that all of them are
    // there while the world is built.
    world.emplace(host, options.seed);

    earlierSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        // At 10,000 lines the oldest 5,000 go at once, so in a long run Logged searches at least
        // the latest 5,001. Errors are not trimmed; they stay until TakeErrors.
        if (lines.size() == LinesKept) lines.erase(lines.begin(), lines.begin() + LinesKept / 2);
        lines.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
}

Game::~Game() {
    // The world ends while the sink is still in place, so what it logs on the way out is captured.
    // The sink points at this object and must be gone before it is.
    world.reset();
    Log::SetSink(earlierSink);
}

void Game::Open(std::string scene) {
    Scenes::Load(std::move(scene));
    Step(2);
}

Handle<Object> Game::Spawn(std::string_view source) {
    Handle<Object> first;
    for (auto& object : world->Use<Content>().BuildSource(source)) {
        const Handle<Object> placed = world->Use<Hierarchy>().Insert(std::move(object), nullptr);
        if (!first) first = placed;
    }
    return first;
}

void Game::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(FrameTime);
        world->Step(FrameTime);
        if (recorder) recorder->Advance(FrameTime);
    }
}

void Game::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool Game::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Tested before the first frame and after each one, so a condition that already holds costs no
    // time. A limit of 10 s allows 600 frames. The limit must not be negative, since the count
    // stops at exactly zero.
    for (int frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void Game::Press(Vec2 point) {
    Input::Press(point);
    Step();
}

void Game::MoveTo(Vec2 point) {
    Input::Move(point);
    Step();
}

void Game::Release() {
    Input::Release();
    Step();
}

void Game::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Game::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least one move, so that the division is sound and the finger arrives at `to` even when no
    // time is given. The default 0.3 s makes 18 moves, or 20 frames with the press and the
    // release.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release();
}

void Game::Back() {
    Input::SetBackKey(true);
    Input::SetBackKey(false);
    Step(2);
}

void Game::SetFocus(bool focused) {
    world->SetFocus(focused);
}

void Game::Record(platform::RecordingMixer& mixer) {
    recorder = &mixer;
    host.Provide<Mixer>(mixer);
}

void Game::OpenDevice() {
    if (offscreen) return;
    offscreen = std::make_unique<platform::OffscreenDevice>(options.width, options.height);
    offscreen->Device().drawsEveryFrame = options.drawsEveryFrame;
    host.Provide(offscreen->Device());
}

engine::Bitmap Game::Picture() {
    OpenDevice();
    return engine::CaptureScreen();
}

void Game::Screenshot(const std::string& path) {
    platform::WritePng(path, Picture());
}

int Game::DrawCalls() {
    OpenDevice();
    engine::RenderSystem& renderer = engine::RenderSystem::Current();
    renderer.DrawFrame();
    return renderer.DrawCalls();
}

void Game::Relaunch() {
    world->Quit();
    Crash();
}

void Game::Crash() {
    // The old world is destroyed before the new one is built, so the two never use the host
    // together. The seed starts over as well.
    world.emplace(host, options.seed);
}

std::vector<std::string> Game::TakeErrors() {
    return std::exchange(errors, {});
}

bool Game::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace harness
