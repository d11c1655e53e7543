/*
 * Lets stages after the first start by themselves, unless the checkpoint flag is set.
 */
#include "game/gameplay/hud/Interface.h"

#include "game/gameplay/stage/LevelGenerator.h"

const Registered<Interface> registered;

bool Interface::StartsByItself() const {
    return LevelGenerator::currentStage > 1 && !LevelGenerator::checkpoint;
}
