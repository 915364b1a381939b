/*
 * Chooses a face for each character, measures runs of text and opens the fonts for both and for
 * drawing. Everything goes through `Open`, which finds the font files with fontconfig once and
 * caches fonts by face, pixel size and outline. `FindFace` asks the opened fonts which characters
 * they have, and `Width` caches its results for each face.
 */
#include "platform/text/Fonts.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include "platform/base/Format.h"

namespace Fonts {
namespace {

// Widths come in whole pixels, so measuring at a large size keeps the rounding error small.
constexpr int kMeasureSize = 96;
constexpr size_t kMostOpenFonts = 160;
constexpr size_t kMostWidths = 4096;

// `pattern` is what fontconfig searches for, and `script` is the four-letter script code that
// SDL_ttf uses when it shapes the text.
struct FaceInfo {
    const char* pattern;
    const char* script;
};

// In the order of `Face`.
constexpr std::array<FaceInfo, 8> kFaces{{
    {"Noto Sans:bold", "Latn"},
    {"Noto Sans Thai:bold", "Thai"},
    {"Noto Sans Devanagari:bold", "Deva"},
    {"Noto Sans CJK SC:bold", "Hani"},
    {"Noto Sans CJK TC:bold", "Hani"},
    {"Noto Sans CJK KR:bold", "Hang"},
    {"Noto Sans Symbols2", "Zyyy"},
    {"Noto Sans Math", "Zyyy"},
}};

// `index` selects the face inside a collection file that holds several.
struct FontFile {
    std::string path;
    int index = 0;
};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

std::string languageFont;
Face hanFace = Face::SimplifiedHan;
int generation = 0;
std::array<std::unordered_map<std::string, float>, kFaces.size()> widths;

std::array<FontFile, kFaces.size()> LocateFiles() {
    std::array<FontFile, kFaces.size()> files;
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (size_t i = 0; i < kFaces.size(); ++i) {
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kFaces[i].pattern));
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            FcChar8* path = nullptr;
            // The string belongs to `match`, so it is copied before the pattern is destroyed.
            // Without a match the path stays empty and `Open` throws for that face.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
                files[i].path = reinterpret_cast<char*>(path);
            FcPatternGetInteger(match, FC_INDEX, 0, &files[i].index);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    FcConfigDestroy(config);
    return files;
}

bool Provides(Face face, char32_t character) {
    return TTF_GlyphIsProvided32(Open(face, kMeasureSize, 0), character) != 0;
}

}  // namespace

void SetLanguageFont(std::string_view resourcePath, bool traditionalHan) {
    languageFont = resourcePath;
    const Face chosen = traditionalHan ? Face::TraditionalHan : Face::SimplifiedHan;
    // Raised when the Han shape really changes; a new resource path alone gives no character
    // another face.
    if (std::exchange(hanFace, chosen) != chosen) ++generation;
}

int Generation() {
    return generation;
}

std::string_view LanguageFont() {
    return languageFont;
}

bool FindFace(char32_t character, Face& face) {
    const auto within = [&](char32_t low, char32_t high) { return character >= low && character <= high; };
    // Leaves `face` as the caller passed it, so the caller should hand in the face of the
    // character before. The Thai vowel mark U+0E31 thus stays in the run of its consonant.
    if (U_GET_GC_MASK(UChar32(character)) & (U_GC_M_MASK | U_GC_CF_MASK)) return true;
    face = Face::Latin;
    // ASCII is answered without opening a font.
    if (character < 128) return true;
    Face preferred = Face::Latin;
    if (within(0x0E00, 0x0E7F)) preferred = Face::Thai;
    if (within(0x0900, 0x097F)) preferred = Face::Devanagari;
    if (within(0x1100, 0x11FF) || within(0xAC00, 0xD7AF)) preferred = Face::Korean;
    // The first face that has the character wins. Characters outside the ranges above try Latin
    // first, so a Han character gets `hanFace` after Latin has turned it down. If none has it,
    // `face` is left as Latin.
    for (const Face candidate : {preferred, hanFace, Face::Symbols, Face::Maths}) {
        if (!Provides(candidate, character)) continue;
        face = candidate;
        return true;
    }
    return false;
}

float Width(Face face, std::string_view text) {
    auto& known = widths[size_t(face)];
    // Cleared before the insertion, so the entry used below stays valid.
    if (known.size() > kMostWidths) known.clear();
    const auto [entry, isNew] = known.try_emplace(std::string(text));
    if (isNew) {
        int pixels = 0;
        // The key is measured rather than `text`, because a view need not end in a zero byte. A
        // run 48 pixels wide is stored as 48 / 96 = 0.5.
        TTF_SizeUTF8(Open(face, kMeasureSize, 0), entry->first.c_str(), &pixels, nullptr);
        entry->second = float(pixels) / kMeasureSize;
    }
    return entry->second;
}

TTF_Font* Open(Face face, int pixels, int outline) {
    static const auto files = LocateFiles();
    static std::map<std::tuple<Face, int, int>, FontPtr> fonts;
    if (const auto found = fonts.find({face, pixels, outline}); found != fonts.end()) return found->second.get();

    if (!TTF_WasInit()) TTF_Init();
    // This closes every cached font, so pointers handed out earlier die here. It comes before the
    // new font is added, which therefore survives.
    if (fonts.size() >= kMostOpenFonts) fonts.clear();
    const FontFile& file = files[size_t(face)];
    FontPtr font(TTF_OpenFontIndex(file.path.c_str(), pixels, file.index), TTF_CloseFont);
    if (!font) throw std::runtime_error(Format("cannot open the font {0}", kFaces[size_t(face)].pattern));
    // Hinting would fit glyphs to the pixel grid of each size; without it, widths measured at 96
    // pixels scale well to other sizes.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(font.get(), outline);
    TTF_SetFontScriptName(font.get(), kFaces[size_t(face)].script);
    return fonts.emplace(std::tuple(face, pixels, outline), std::move(font)).first->second.get();
}

}  // namespace Fonts
