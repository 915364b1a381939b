/*
 * Draws a text centred on its object, keeping its layout between frames until the text or style
 * changes.
 */
#include "platform/graphics/TextMesh.h"

#include "platform/text/TextImage.h"

TextMesh::TextMesh(std::string content, float fontSize)
    : text(std::move(content)), style{.size = fontSize, .outlined = true} {
    SortAt(SortingLayer::Overlay);
}

// Lays the text out anew at each call and leaves the kept layout alone.
bool TextMesh::LacksGlyphs() const {
    return LayOutText(text, style).lacksGlyphs;
}

const TextLayout& TextMesh::Layout() const {
    // The fields are public, so changes are found by comparing. The kept copies are mutable to let
    // the const Draw and Size refresh them.
    if (text != laidOutText_ || style != layout_.style) layout_ = LayOutText(laidOutText_ = text, style);
    return layout_;
}

Vec2 TextMesh::Size() const {
    return Layout().size / kPixelsPerUnit;
}

void TextMesh::Draw(const Affine& toScreen, Color tint) const {
    const TextLayout& layout = Layout();
    TextImage::Draw(layout, {nullptr, toScreen * Affine::Translation(-layout.size / 2), color * tint},
                    RasterScale(toScreen));
}
