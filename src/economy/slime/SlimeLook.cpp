/*
 * Maps the numbers of parts, grades, classes and stats to sprites, names, tones and colours.
 * Names, tones, colours and stat icons come from arrays through EntryOrFirst, and grade pictures
 * go through OfGrade; both have a fallback for unknown numbers. Nothing is stored, so the
 * functions can be called in any order.
 */
#include "economy/slime/SlimeLook.h"

#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "strings/Common.h"
#include "strings/Exchange.h"

namespace SlimeLook {
namespace {

Sprite OfGrade(std::string_view folder, int grade) {
    // A number outside the enum is looked up as None rather than put into the path.
    const auto known = EnumFromInt<ENFTSlimeGrade>(grade).value_or(ENFTSlimeGrade::None);
    return Sprite::Find(Format("UI/Arena/{0}/{1}", folder, known));
}

// The first entry also serves every number that has none.
template <class T, size_t N>
T EntryOrFirst(const std::array<T, N>& entries, int index) {
    // With five entries, index 4 gives the last one, while 5 or -1 gives entry 0.
    return entries[IsIndexOf(entries, index) ? index : 0];
}

}  // namespace

std::string PartPath(SlimePart part, const NFTParts& parts) {
    // Both arrays must follow the order of SlimePart, which the folder numbers do not: Foot is 0,
    // but its folder starts with 05. Body 12 gives "NFTSlime/Parts/04_Body/body0012".
    constexpr std::array kPrefixes{"05_Foot/foot",   "04_Body/body", "02_Eye/eye",
                                   "03_Mouth/mouth", "01_Head/head", "00_Acc/acc"};
    const std::array ids{parts.foot, parts.body, parts.eye, parts.mouth, parts.head, parts.acc};
    return Format("NFTSlime/Parts/{0}{1:0000}", kPrefixes.at(size_t(part)), ids.at(size_t(part)));
}

Sprite PartSprite(SlimePart part, const NFTParts& parts) {
    return Sprite::Find(PartPath(part, parts));
}

std::string GradeName(int grade) {
    return Tr(EntryOrFirst(
        std::array{Str::GradeNoNft, Str::GradeNormal, Str::GradeRare, Str::GradeUnique, Str::GradeLegendary}, grade));
}

Sprite GradeBadge(int grade) {
    return OfGrade("Grade", grade);
}

Sprite GradeBackground(int grade) {
    return OfGrade("GradeBackground", grade);
}

Sprite GradeFrame(int grade) {
    return OfGrade("GradeFrame", grade);
}

Tone GradeTone(int grade) {
    return EntryOrFirst(std::array{Tone::Muted, Tone::Green, Tone::Blue, Tone::Purple, Tone::Gold}, grade);
}

Sprite ClassBadge(int slimeClass) {
    // Unlike a grade, the class number goes into the path as it is.
    return Sprite::Find(Format("UI/Arena/Class/{0}", slimeClass));
}

Color ClassColor(int slimeClass) {
    return EntryOrFirst(std::array{Palette::Muted, Color::Hex(0xE0452F), Color::Hex(0x2583D8), Color::Hex(0xC98A00),
                                   Palette::Good, Color::Hex(0x7F86AD), Palette::Accent},
                        slimeClass);
}

Tone ClassTone(int slimeClass) {
    // Classes 0 and 5 share the Muted tone, so the tone alone does not tell them apart.
    return EntryOrFirst(
        std::array{Tone::Muted, Tone::Red, Tone::Blue, Tone::Gold, Tone::Green, Tone::Muted, Tone::Purple}, slimeClass);
}

Sprite StatIcon(ENFTSlimeStatType type) {
    return Format("UI/Icon/{0}",
                  EntryOrFirst(std::array{"Hp", "Attack", "AttackSpeed", "Critical", "Defence"}, int(type)));
}

}  // namespace SlimeLook
