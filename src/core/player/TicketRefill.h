#pragma once

#include <string>

#include "platform/base/DateTime.h"

// "hh:mm:ss" until the backend's next day, when the tickets are refilled.
std::string RefillCountdown(DateTime now);
