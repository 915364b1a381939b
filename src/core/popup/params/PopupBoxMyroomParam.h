/*
 * Adds no values of its own to the base param.
 */
#pragma once

#include "core/popup/PopupBoxBaseParam.h"

struct PopupBoxMyroomParam : PopupBoxBaseParam {};
