#pragma once

#include <string>

// A user of the authentication service.
struct FirebaseUser {
    std::string userId;
    std::string displayName;
    std::string email;
};
