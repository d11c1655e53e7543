// Where a debug console, a log sink and an on-screen toast can be plugged in. The game has none, so these do nothing.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Prelude.h"

class IDebugCategory {
public:
    virtual ~IDebugCategory() = default;
};

class IDebugCheat {
public:
    virtual ~IDebugCheat() = default;
};

class DebugView final : public Component {
public:
    struct DebugInfo {
        IDebugCategory* Category = nullptr;
        std::vector<std::string> Keys;
    };

    struct DebugCheatInfo {
        std::string Group;
        IDebugCheat* Command = nullptr;
        std::string HelpDesc;
        bool DisplayHelp = false;
    };

    static void RegisterDebugCategory(std::string_view /*name*/, IDebugCategory& /*category*/,
                                      const std::vector<std::string>& /*keys*/) {}
    static void RemoveDebugCategory(std::string_view /*name*/) {}
    static void RegisterDebugCheatGroup(std::string_view /*name*/, IDebugCheat& /*debugCheat*/,
                                        std::string_view /*helpDesc*/) {}
    static void RemoveDebugCheatGroup(std::string_view /*name*/) {}
    static void SetDebugStatus(bool /*status*/) {}
};

namespace LogUtil {

inline void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
inline void Log(std::string_view /*message*/) {}
inline void LogException(const std::exception& /*exception*/) {}

} // namespace LogUtil

/// The newest one is the instance, and removes the one before it.
class ToastMessage final : public Component {
public:
    static Handle<ToastMessage> Instance() { return instance; }

    void ShowToastMessage(std::string_view /*message*/) {}
    void CancelToast() {}

private:
    void OnCreate() override;

    static inline Handle<ToastMessage> instance;
};

class GlobalVariables final : public Component {};
