#pragma once

// Registers the scenes of the art tools. Nothing in the game leads to them; `--scene` opens one.
void RegisterArtTools();
