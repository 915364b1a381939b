#include "platform/base/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

std::string NameForm(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), int32_t(name.size())));
    const icu::UnicodeString form = U_SUCCESS(status) ? folding->normalize(text, status) : text;
    std::string out;
    (U_SUCCESS(status) ? form : text).toUTF8String(out);
    return out;
}

bool HasHiddenCharacter(std::string_view name) {
    constexpr uint32_t kHidden = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_Z_MASK;
    for (int32_t at = 0; at < int32_t(name.size());) {
        UChar32 c = 0;
        U8_NEXT(name.data(), at, int32_t(name.size()), c);
        if (c < 0 || (U_GET_GC_MASK(c) & kHidden) != 0) return true;
    }
    return false;
}
