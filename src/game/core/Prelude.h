// The parts of the engine that nearly every component of the game uses, under their plain names.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/services/Random.h"
#include "engine/services/Store.h"
#include "engine/services/Time.h"

using namespace engine;
