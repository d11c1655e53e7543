#include "game/menus/MainMenuManager.h"

const Registered<MainMenuManager> registered;
