#pragma once

#include <string_view>

struct _TTF_Font;

// Every text can hold every script: each character is drawn with the Noto face that has it.
namespace Fonts {

enum class Face { Latin, Thai, Devanagari, SimplifiedHan, TraditionalHan, Korean, Symbols, Maths };

// Chooses the font resource of the player's language: "Font/NotoSansThai", "Font/GyeonggiCheonnyeon_Light", or ""
// for the default. Both stand for the Noto faces of their scripts, so all that is left to choose is the shape of Han
// characters.
void SetLanguageFont(std::string_view resourcePath, bool traditionalHan);
std::string_view LanguageFont();
// Changes whenever characters may get other faces than before.
int Generation();

// Marks and joiners stay with the face before them. False for a character that no face has.
bool FindFace(char32_t character, Face& face);
// The advance of a run of one face at a font size of 1.
float Width(Face face, std::string_view text);
// Owned by the cache and valid until the next call.
_TTF_Font* Open(Face face, int pixels, int outline);

}  // namespace Fonts
