#pragma once

#include "platform/ui/Node.h"

// The slime village behind the lobby's menus, with everything that moves in it. It covers its parent.
ui::Node MakeVillage();
