#include "game/core/Singletons.h"
