#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

/// The first scene: counts the launch, fills a bar over three seconds and loads "Bootstrap".
class SplashScene final : public Behaviour {
public:
    static void Describe(TypeInfo<SplashScene>& type);

    void LoadFirstScene() const { Scenes::Load(sceneToLoad); }
    /// Yields once.
    static Routine Load();

private:
    void OnStart() override;
    Routine LoadScene();

    int appStartedNumber = 0;
    float progress = 0;
    Handle<Image> progressBar;
    Handle<Text> progressText;
    std::string sceneToLoad;
};
