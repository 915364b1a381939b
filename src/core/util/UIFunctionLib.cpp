/*
 * Maps game values to icons and translated names through switches and tables, where the order of a
 * table's entries must follow the numbers that index it.
 */
#include "core/util/UIFunctionLib.h"

#include <array>

#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "strings/Common.h"

namespace UIFunctionLib {

Sprite GetIcon(EItemClass itemClass) {
    switch (itemClass) {
        case EItemClass::ticket: return "UI/Shop/TicketIcon_00";
        case EItemClass::mineslot: return "UI/Shop/Icon_05";
        case EItemClass::changewallet: return "UI/Shop/disconnection";
        case EItemClass::orichalcumboost: return "UI/Shop/DarazadezuBoost_512";
        case EItemClass::slimestone: return "UI/SS";
        case EItemClass::dividend: return "UI/Shop/NFT_Ticket";
        default: return {};
    }
}

Sprite GetIcon(ECurrency currency) {
    // The path is built from the member's own name, as in "UI/OR", so renaming either member also
    // changes which picture is asked for.
    return currency == ECurrency::OR || currency == ECurrency::SA ? Sprite("UI/" + EnumName(currency)) : Sprite();
}

std::string GetStatString(ENFTSlimeStatType type) {
    // The stat's number is its position here: 0 gives `StatHp` and 4 gives `StatDefence`. A number
    // outside the table is turned away before the lookup.
    constexpr std::array kNames{Str::StatHp, Str::StatAttack, Str::StatSpeed, Str::StatCritical, Str::StatDefence};
    return IsIndexOf(kNames, int(type)) ? Tr(kNames[size_t(type)]) : "";
}

std::string GetClassString(int classType) {
    // Class numbers start at 1 and the table at 0, so class 1 reads entry 0 and class 6 the last
    // entry, while 0 and 7 give an empty text.
    constexpr std::array kNames{Str::ClassFire,  Str::ClassIce,   Str::ClassLight,
                                Str::ClassGreen, Str::ClassWhite, Str::ClassPurple};
    return classType >= 1 && classType <= Count(kNames) ? Tr(kNames[classType - 1]) : "";
}

std::string GetClassString(const NFTProperties& properties) {
    return GetClassString(properties.property);
}

}  // namespace UIFunctionLib
