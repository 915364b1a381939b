#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

// One line of editable text. A tap gives it the keyboard; Enter or a tap elsewhere ends the editing, and Tab moves
// on to the next field.
class InputField : public Control {
public:
    std::string GetText() const;
    // A change is published, also one made from a handler.
    void SetText(std::string_view text);
    // Shows dots in place of the characters.
    void SetMasked(bool masked);

    bool IsFocused() const { return focused_; }
    void Focus();
    // Inserts the clipboard at the caret.
    void Paste();

    void OnPress(Vec2 point) override;
    void OnFrame() override;
    void OnDisable() override { focused_ = false; }

    Subject<std::string> onValueChanged;
    Subject<std::string> onEndEdit;
    int characterLimit = 512;
    bool digitsOnly = false;
    Ref<Label> label;
    Ref<Label> placeholder;
    Ref<Box> caret;

private:
    void Handle(const InputEvent& event);
    void Insert(std::string_view typed);
    void Replace(size_t from, size_t to, std::u32string_view with);
    void EndEdit();
    void FocusNext();
    // Where the character before or after the caret begins or ends.
    size_t Neighbour(int direction) const;
    std::string Shown(size_t length) const;
    float WidthOf(size_t length) const;
    void Refresh();

    std::u32string text_;
    size_t caretAt_ = 0;
    float caretX_ = 0;
    double lastEdit_ = 0;
    int64_t focusFrame_ = 0;
    bool masked_ = false;
    bool focused_ = false;
};
