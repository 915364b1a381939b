#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "records/Inventory.h"
#include "records/Nft.h"

// Icons and names that many screens share. A value without one gives the empty sprite or text.
namespace UIFunctionLib {

Sprite GetIcon(EItemClass itemClass);
Sprite GetIcon(ECurrency currency);
std::string GetStatString(ENFTSlimeStatType type);
// The number is a `PNFTSlimeClass`.
std::string GetClassString(int classType);
std::string GetClassString(const NFTProperties& properties);

}  // namespace UIFunctionLib
