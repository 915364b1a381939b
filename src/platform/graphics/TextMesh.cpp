#include "platform/graphics/TextMesh.h"

#include "platform/text/TextImage.h"

TextMesh::TextMesh(std::string content, float fontSize)
    : text(std::move(content)), style{.size = fontSize, .outlined = true} {
    SortAt(SortingLayer::Overlay);
}

bool TextMesh::LacksGlyphs() const {
    return LayOutText(text, style).lacksGlyphs;
}

void TextMesh::Draw(const Affine& toScreen, Color tint) const {
    if (text != laidOutText_ || style != layout_.style) layout_ = LayOutText(laidOutText_ = text, style);
    TextImage::Draw(layout_, {nullptr, toScreen * Affine::Translation(-layout_.size / 2), color * tint},
                    RasterScale(toScreen));
}
