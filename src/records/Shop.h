/*
 * Records for the shop's rows and for a player's purchases. `ShopRules` joins the two by comparing
 * `ShopID` with `ShopUID`, and one purchase is one entry in the list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/StringId.h"

NAMED_ENUM(PShopTab, Best = 1, Sapphire, Convenience);
NAMED_ENUM(EMoneyType, SA, USD);
NAMED_ENUM(EShopReset, None, Day1, Day7, Day30);

inline constexpr int kReviveShopId = 23;

struct ShopInfo {
    int ShopID = 0;
    StringId Title{};
    StringId Desc{};
    EMoneyType MoneyType = EMoneyType::SA;
    float Cost = 0;
    std::string ImageName;
    std::string BackGround;
    // The tabs start at 1, so the default 0 is none of the named ones.
    PShopTab ShopTab{};
    int TapOrder = 0;
    // From 1 up, the `ShopID` of the row to buy first; -2 sells the row only to players without
    // tickets.
    int BuyOrder = 0;
    // -1 is no limit.
    int BuyCount = 0;
    EShopReset Reset = EShopReset::None;
    int Mailbox = 0;
    std::string Version;
    std::string ProductID = "-1";
    RECORD(ShopInfo, ShopID, Title, Desc, MoneyType, Cost, ImageName, BackGround, ShopTab, TapOrder, BuyOrder, BuyCount,
           Reset, Mailbox, Version, ProductID)
};

struct ShopInfoManage {
    std::string Version;
    RECORD(ShopInfoManage, Version)
};

struct PShopBuyData {
    // Has 16 bits where `ShopID` is an int, so only ids up to 65535 can match.
    uint16_t ShopUID = 0;
    int BuyDateTime = 0;
    EShopReset shopResetType = EShopReset::None;
    RECORD(PShopBuyData, ShopUID, BuyDateTime, shopResetType)
};

struct PShopBuyList {
    std::vector<PShopBuyData> shopBuyDatas;
    RECORD(PShopBuyList, shopBuyDatas)
};
