#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

// Finds objects for scripts. A path is an object's name, perhaps after the names of some of its ancestors:
// "PopupBoxYesNo/btYes". "(Clone)" is left out, and "Cell[2]" takes the third match from the top left of the screen.
namespace Finder {

// The active objects on the path.
std::vector<GameObject*> Find(const std::string& path);
// A world object has a point for a rectangle.
Rect ScreenRect(const GameObject& object);
// Where a tap would reach the first object on the path that is on screen and uncovered.
std::optional<Vec2> TouchPoint(const std::string& path);
// Whether a stand-in's own window lies over the game, as another app's would: the store's sheet, an account chooser,
// an ad or the wallet app.
bool StandInShows();
// What the object's first active label or text mesh shows, without markup.
std::optional<std::string> TextOf(const GameObject& object);

}  // namespace Finder
