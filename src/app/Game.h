#pragma once

#include "app/Options.h"

// Puts the game together on a running engine: the outside services, every scene and every template.
void InstallGame(const Options& options);
// Installs the game and loads its first scene.
void StartGame(const Options& options);
