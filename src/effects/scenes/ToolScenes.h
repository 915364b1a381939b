#pragma once

// The scenes of the art tools. They are for the team, so their texts are not translated.
void BuildArtMixerScene();
void BuildModelTestScene();
void BuildArtTestScene();
