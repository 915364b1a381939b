#pragma once

#include "platform/graphics/Painter.h"
#include "platform/text/TextLayout.h"

// Rasterises laid-out texts and keeps the textures, which equal texts share.
namespace TextImage {

// The text's top left corner goes to the origin of the brush's space.
void Draw(const TextLayout& layout, Brush brush, float pixelsPerUnit);
const Texture* TextureOf(const TextLayout& layout, float pixelsPerUnit);
void DropCache();
// Drops the textures that were not drawn since the last call, as a scene change does.
void DropUnused();

}  // namespace TextImage
