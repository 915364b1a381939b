#pragma once

#include <string>
#include <string_view>

// Names that players choose, and that other players read.

// The form in which names that read alike are one: compatibility forms and widths taken to their plain letters,
// case folded, and characters that show nothing left out. Invalid UTF-8 reads as U+FFFD.
std::string NameForm(std::string_view name);

// Whether the name holds a character that does not show as itself: a control, format or separator character, such as
// a space, a zero-width one, a direction mark or override, or the byte order mark. Invalid UTF-8 counts as one.
bool HasHiddenCharacter(std::string_view name);
