#pragma once

#include <string>

#include "platform/text/TextLayout.h"
#include "platform/ui/Box.h"
#include "platform/ui/Text.h"

// A text in the UI. It reads markup, and always shrinks to fit its box.
class Label : public Graphic {
public:
    // As it was set, markup included.
    const std::string& GetText() const { return text_; }
    void SetText(ui::Text text);
    // For what players have typed: shown as it is, never read as markup.
    void SetPlainText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    TextStyle& EditStyle();
    void SetColor(Color color);
    void SetWraps(bool wraps);

    // True when the text had to shrink so far that it is hard to read.
    bool Overflows();
    bool LacksGlyphs();

    Vec2 NaturalSize(float maxWidth) override;
    void Draw(const Target& target) override;

    // 0 top, 0.5 middle, 1 bottom.
    float verticalAlign = 0.5f;

private:
    void Changed();
    void FitInto(Vec2 size);
    // The text laid out on one line, as a label that does not wrap is measured and drawn.
    const TextLayout& OneLine();

    std::string text_;
    TextStyle style_;
    bool wraps_ = false;
    TextLayout layout_;
    // Whether `layout_` is the text on one line.
    bool isOneLine_ = false;
    std::optional<Vec2> fittedFor_;
    float shrink_ = 1;
};
