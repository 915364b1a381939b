#pragma once

#include "platform/ui/Kit.h"

// The pictures that the logo, login and loading scenes share.
namespace TitleArt {

// Hills under drifting clouds; covers its parent.
ui::Node Landscape();
ui::ImageNode Logo();
// The mascot among bouncing slimes.
ui::Node Parade();

}  // namespace TitleArt
