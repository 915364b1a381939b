/*
 * Ties the name of each art tool's scene to the function that builds it.
 */
#include "effects/Registry.h"

#include "effects/scenes/ToolScenes.h"
#include "platform/scene/Scenes.h"

void RegisterArtTools() {
    Scenes::Register("ArtMixer", BuildArtMixerScene);
    Scenes::Register("ModelTest", BuildModelTestScene);
    Scenes::Register("ArtTest", BuildArtTestScene);
}
