/*
 * Edits one line of text, kept as code points with a caret index into them, and mirrors it into a
 * label. Input events go through Handle to Insert or Replace. Replace is where the text changes,
 * so it also moves the caret, refreshes the view and publishes. A shared reference to the field
 * focused last lets a new focus end the former edit.
 */
#include "platform/ui/InputField.h"

#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/system/Application.h"
#include "platform/text/Markup.h"
#include "platform/ui/Canvas.h"

namespace {

Ref<InputField> lastFocused;

}  // namespace

std::string InputField::GetText() const {
    return EncodeUtf8(text_);
}

void InputField::SetText(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    if (characters != text_) Replace(0, text_.size(), characters);
}

void InputField::SetMasked(bool masked) {
    masked_ = masked;
    Refresh();
}

void InputField::Focus() {
    // The former field publishes its end of editing before this one takes the focus.
    if (lastFocused && lastFocused != this) lastFocused->EndEdit();
    lastFocused = this;
    focused_ = true;
    focusFrame_ = Time::FrameCount();
    caretAt_ = text_.size();
    Refresh();
}

void InputField::Paste() {
    Insert(Trim(Application::Clipboard()));
}

void InputField::OnPress(Vec2 point) {
    if (!interactable_) return;
    Focus();
    // The label's transform includes the slide set in OnFrame, so a tap finds the right character
    // in a shifted text too.
    const float x = (Box::Of(label->Host()).ToScreen().Inverse() * point).x;
    caretAt_ = std::ranges::min(CharacterBoundaries(text_), {}, [&](size_t at) { return std::abs(WidthOf(at) - x); });
    Refresh();
}

void InputField::OnFrame() {
    // The tap or the Tab key that brought the focus here is not this field's input.
    if (focused_ && focusFrame_ != Time::FrameCount()) {
        for (const InputEvent& event : Input::Events()) {
            if (focused_) Handle(event);
        }
    }
    caret->tint.a = focused_ && std::fmod(Time::RealNow() - lastEdit_, 1.0) < 0.55 ? 1 : 0;
    // A text longer than the field slides, so that the caret stays in view.
    const float room = Box::Of(*label->Host().Parent()).Size().x - caret->Size().x;
    // With room for 300 and the caret at 340 the text moves by -40; without focus it shows its
    // beginning.
    const float shift = focused_ ? std::min(0.f, room - caretX_) : 0;
    label->Host().localPosition.x = shift;
    caret->Host().localPosition.x = caretX_ + shift;
}

void InputField::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) Insert(event.text);
    if (event.kind == InputEvent::Kind::PointerDown || !interactable_) EndEdit();
    if (event.kind != InputEvent::Kind::KeyDown) return;
    switch (event.key) {
        // At the start of the text Neighbour returns the caret itself, and Replace ignores the
        // empty range.
        case Key::Backspace: Replace(Neighbour(-1), caretAt_, {}); break;
        case Key::Delete: Replace(caretAt_, Neighbour(1), {}); break;
        case Key::Left: caretAt_ = Neighbour(-1); break;
        case Key::Right: caretAt_ = Neighbour(1); break;
        case Key::Home: caretAt_ = 0; break;
        case Key::End: caretAt_ = text_.size(); break;
        case Key::Paste: Paste(); break;
        case Key::Enter: EndEdit(); break;
        case Key::Tab: FocusNext(); break;
        default: return;
    }
    Refresh();
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = DecodeUtf8(typed);
    // Line breaks turn into spaces first, or the next line would drop them as control characters.
    std::ranges::replace(characters, U'\n', U' ');
    std::erase_if(characters, [&](char32_t c) { return c < ' ' || c == 127 || (digitsOnly && (c < '0' || c > '9')); });
    const auto limit = size_t(characterLimit);
    // With a limit of 512 and 510 present, two more go in; the min avoids wrapping when SetText
    // has stored a longer text.
    Replace(caretAt_, caretAt_, characters.substr(0, limit - std::min(limit, text_.size())));
}

void InputField::Replace(size_t from, size_t to, std::u32string_view with) {
    if (from == to && with.empty()) return;
    text_.replace(from, to - from, with);
    caretAt_ = from + with.size();
    Refresh();
    onValueChanged.Publish(GetText());
}

void InputField::EndEdit() {
    // The flag falls before publishing, so a handler that ends the edit again does not publish
    // twice.
    if (std::exchange(focused_, false)) onEndEdit.Publish(GetText());
}

void InputField::FocusNext() {
    std::vector<InputField*> fields = Host().GetInParents<Canvas>()->Host().GetAllInChildren<InputField>();
    std::erase_if(fields, [](const InputField* field) { return !field->IsLive() || !field->interactable_; });
    const auto own = std::ranges::find(fields, this);
    // After the last field the first follows; a field that was itself filtered out passes the
    // focus to none.
    if (own != fields.end()) (own + 1 == fields.end() ? fields.front() : *(own + 1))->Focus();
}

size_t InputField::Neighbour(int direction) const {
    const std::vector<size_t> boundaries = CharacterBoundaries(text_);
    // A character may span several code points: with boundaries 0, 2 and 3 and the caret at 2, the
    // neighbours are 0 and 3.
    if (direction > 0) return caretAt_ < text_.size() ? *std::ranges::upper_bound(boundaries, caretAt_) : caretAt_;
    return caretAt_ > 0 ? *(std::ranges::lower_bound(boundaries, caretAt_) - 1) : 0;
}

std::string InputField::Shown(size_t length) const {
    return Markup::Escape(EncodeUtf8(masked_ ? std::u32string(length, U'\u2022') : text_.substr(0, length)));
}

float InputField::WidthOf(size_t length) const {
    return LayOutText(Shown(length), label->Style()).size.x;
}

// Has to follow a change of text, caret or masking. Resetting lastEdit_ restarts the blink, so the
// caret stays lit while typing goes on.
void InputField::Refresh() {
    label->SetText(Shown(text_.size()));
    placeholder->Host().SetActive(text_.empty());
    caretX_ = WidthOf(caretAt_);
    lastEdit_ = Time::RealNow();
}
