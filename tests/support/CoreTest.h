#pragma once

#include "support/EngineTest.h"

// The installed game on an empty scene, with the local strings and nobody signed in.
class CoreTest : public EngineTest {
protected:
    CoreTest();

    // Taps the object on a driver path; throws when it is hidden or covered.
    void Tap(const std::string& path);
};
