#pragma once

#include "game/core/Prelude.h"

namespace Core {

enum class Env { DEV, TEST, PROD };

/// Which kind of build is running.
class Environment {
public:
    static Env ENV() { return _env; }
    static void SetEnvironment(Env env) { _env = env; }

private:
    static inline Env _env = Env::DEV;
    static inline const bool listed = ResetAtLaunch(_env);
};

} // namespace Core

/// Sets the environment and the frame rate when it is created.
class EnvironmentSpecifier final : public Component {
public:
    static void Describe(TypeInfo<EnvironmentSpecifier>& type);

private:
    void OnCreate() override;

    Core::Env env = Core::Env::DEV;
    int targetFrameRate = 60;
};
