#pragma once

#include "platform/base/Enum.h"

// `None` is an ordinary monster.
NAMED_ENUM(PBossProperty, None, Fire, Ice, Light, Shield, Black, End);
