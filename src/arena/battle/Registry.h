#pragma once

// The scene "Arena", its battle and the result screens.
void RegisterArenaBattle();
