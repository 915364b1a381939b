#pragma once

#include <optional>

#include "core/Singleton.h"
#include "platform/services/FirebaseUser.h"

// Talks to the identity providers on the game's behalf.
class GFirebase : public Singleton<GFirebase> {
public:
    // Set by the Google sign-in and dropped with the remembered keys.
    std::optional<FirebaseUser> user;
};
