#pragma once

#include <string>

// A random UUID as 36 characters in lower case. It comes from the system's secure source, so it may serve as a key.
std::string NewUuid();
