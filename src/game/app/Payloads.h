// What travels with a request for a state.
#pragma once

#include <functional>
#include <memory>

// Declarations are enough, since a payload uses its state only as a template argument.
class MainMenuState;
class GamePlayState;
class LoadingState;

// The argument ties a payload to its state: RequestStateChange deduces it, and the state machine
// looks the state up by its typeid.
template <class TState>
struct RequestPayload {
    bool operator==(const RequestPayload&) const = default;

protected:
    RequestPayload() = default;
};

struct MainMenuPayload : RequestPayload<MainMenuState> {
    MainMenuPayload() = default;
};

struct GamePlayPayload : RequestPayload<GamePlayState> {
    GamePlayPayload() = default;
};

struct LoadingPayLoad : RequestPayload<LoadingState> {
    LoadingPayLoad() = default;
    // Equal when both share one function object or both have none; the functions themselves are
    // not compared.
    bool operator==(const LoadingPayLoad&) const = default;

    std::shared_ptr<const std::function<void()>> OnComplete; ///< shared, so that payloads can be compared
};

struct PreloadPayload {
    static const PreloadPayload Empty;
};

inline const PreloadPayload PreloadPayload::Empty;

class IPreloadable {
public:
    virtual ~IPreloadable() = default;
    virtual void Preload(const PreloadPayload& payload) = 0;
};
