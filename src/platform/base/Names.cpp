#include "platform/base/Names.h"

#include <algorithm>
#include <array>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

namespace {

// Characters that draw no ink although they are neither spaces nor default-ignorable: the braille blank, the
// hieroglyphs that stand for a gap, the Khitan filler and the music null notehead.
constexpr std::array<UChar32, 5> kBlankGlyphs{0x2800, 0x13441, 0x13442, 0x16FE4, 0x1D159};

const USpoofChecker* Checker() {
    static const USpoofChecker* checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        return U_SUCCESS(status) ? opened : nullptr;
    }();
    return checker;
}

icu::UnicodeString Normalized(const icu::Normalizer2* (*instance)(UErrorCode&), const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = instance(status);
    icu::UnicodeString out = U_SUCCESS(status) ? normalizer->normalize(text, status) : text;
    return U_SUCCESS(status) ? out : text;
}

bool IsThaiLetter(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    return u_isalpha(c) && uscript_getScript(c, &status) == USCRIPT_THAI;
}

// The standard look-alike skeleton, but a Thai letter stays itself where the data pairs it with another single Thai
// letter (ด, ต and ค; ซ and ช): readers of Thai tell them apart, and honest names would meet.
icu::UnicodeString LookAlike(const icu::UnicodeString& text) {
    const icu::UnicodeString decomposed = Normalized(icu::Normalizer2::getNFDInstance, text);
    icu::UnicodeString out;
    for (int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
        const UChar32 c = decomposed.char32At(at);
        const icu::UnicodeString one(c);
        icu::UnicodeString alike;
        UErrorCode status = U_ZERO_ERROR;
        if (Checker()) uspoof_getSkeletonUnicodeString(Checker(), 0, one, alike, &status);
        if (!Checker() || U_FAILURE(status)) alike = one;
        const bool keep = IsThaiLetter(c) && alike.countChar32() == 1 && IsThaiLetter(alike.char32At(0));
        out += keep ? one : alike;
    }
    return Normalized(icu::Normalizer2::getNFDInstance, out);
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string NameForm(std::string_view name) {
    // A character that looks like a capital is that capital before the case is folded, so that Cyrillic "В" meets
    // "b" rather than the small capital that its own small letter looks like.
    const icu::UnicodeString plain = Normalized(icu::Normalizer2::getNFKCInstance, FromUtf8(name));
    icu::UnicodeString looks;
    for (int32_t at = 0; at < plain.length(); at = plain.moveIndex32(at, 1)) {
        const icu::UnicodeString one(plain.char32At(at));
        const icu::UnicodeString alike = LookAlike(one);
        icu::UnicodeString folded = alike;
        looks += folded.foldCase() != alike ? alike : one;
    }
    return ToUtf8(LookAlike(Normalized(icu::Normalizer2::getNFKCCasefoldInstance, looks)));
}

std::string NameLook(std::string_view name) {
    return ToUtf8(LookAlike(Normalized(icu::Normalizer2::getNFKCInstance, FromUtf8(name))));
}

bool HasHiddenCharacter(std::string_view name) {
    constexpr uint32_t kHidden = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_Z_MASK;
    bool showsName = false;
    for (int32_t at = 0; at < int32_t(name.size());) {
        UChar32 c = 0;
        const bool isFirst = at == 0;
        U8_NEXT(name.data(), at, int32_t(name.size()), c);  // NOLINT(bugprone-inc-dec-in-conditions): a library macro
        if (c < 0 || (U_GET_GC_MASK(c) & kHidden) != 0 || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
            std::ranges::find(kBlankGlyphs, c) != kBlankGlyphs.end()) {
            return true;
        }
        // Anywhere else a mark stands on the letter or mark before it, as spaces are refused.
        if (isFirst && (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0) return true;
        showsName |= (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
    }
    return !showsName;
}
