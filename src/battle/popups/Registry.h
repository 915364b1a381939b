#pragma once

// The popups around a run, its flying icons and the tutorial's scene.
void RegisterRunScreens();
