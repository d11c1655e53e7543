// Components that write into the text on their own object.
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"
#include "game/gameplay/stage/LevelGenerator.h"
#include "game/menus/home/PilotName.h"

class NameText final : public Behaviour {
    void OnStart() override { PilotName::Show(*object->Require<Text>(), PilotName::Current()); }
};

class StageText final : public Behaviour {
    void OnEnable() override { object->Require<Text>()->text = fmt::format("STAGE {}", LevelGenerator::currentStage); }
};

const Registered<NameText, StageText> registered;
