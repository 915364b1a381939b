#pragma once

#include <array>
#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Theme.h"
#include "records/Nft.h"

// The layers of an NFT slime, back to front.
NAMED_ENUM(SlimePart, Foot, Body, Eye, Mouth, Head, Acc);

// The pictures and colours that stand for a slime's parts, grade, class and stats. Grades are `ENFTSlimeGrade`
// numbers and classes `PNFTSlimeClass` or `ESlimeColor` numbers; a number without a picture gives the empty sprite.
namespace SlimeLook {

inline constexpr int kGradeCount = 4;
inline constexpr int kClassCount = 6;
inline constexpr std::array kParts{SlimePart::Foot,  SlimePart::Body, SlimePart::Eye,
                                   SlimePart::Mouth, SlimePart::Head, SlimePart::Acc};
inline constexpr std::array kStats{ENFTSlimeStatType::hp, ENFTSlimeStatType::attack, ENFTSlimeStatType::speed,
                                   ENFTSlimeStatType::critical, ENFTSlimeStatType::defence};

std::string PartPath(SlimePart part, const NFTParts& parts);
Sprite PartSprite(SlimePart part, const NFTParts& parts);

// In the player's language.
std::string GradeName(int grade);
Sprite GradeBadge(int grade);
Sprite GradeBackground(int grade);
Sprite GradeFrame(int grade);
Tone GradeTone(int grade);

// Class 0 has the badge of all classes.
Sprite ClassBadge(int slimeClass);
// Reads well as text on cream, and as a plate under white text.
Color ClassColor(int slimeClass);
// The kit tone of a plate in the class's colour.
Tone ClassTone(int slimeClass);

Sprite StatIcon(ENFTSlimeStatType type);

}  // namespace SlimeLook
