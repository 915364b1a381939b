#pragma once

#include <string>
#include <string_view>

// Names that players choose, and that other players read.

// The form in which names that read alike are one: compatibility forms and widths taken to their plain letters, each
// character taken to the one it looks like (Cyrillic "В" to "B", "0" to "O", "m" to "rn"), and case folded, so that
// "ＢＬＯＯＰ", "Вlооp" and "bloop" meet. Invalid UTF-8 reads as U+FFFD.
std::string NameForm(std::string_view name);

// The form in which names that look alike as they stand are one: as `NameForm`, but in the case as typed, so that a
// capital that looks like a small letter of another meets it ("BIoop" and "Bloop").
std::string NameLook(std::string_view name);

// Whether the name holds a character that does not show as itself, or shows nothing: a control, format, separator or
// default-ignorable character (a space, a zero-width one, a direction mark or override, the byte order mark, a
// filler), a blank glyph, or a mark with no letter before it. Invalid UTF-8 counts as one. A name without any letter
// or number shows no name either.
bool HasHiddenCharacter(std::string_view name);
