#pragma once

// The scene "Game" and the templates of its field.
void RegisterRun();
