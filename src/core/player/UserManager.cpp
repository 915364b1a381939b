/*
 * Resets, looks up and updates the client's copy of the player's state. The data sits in the
 * inherited state structs; `Init` and `ArenaInit` each put one of them back to its defaults. The
 * lookups search that data on every call and cache nothing, so they reflect whatever was stored
 * last. An entry that is not there reads as 0, false or null rather than as an error.
 */
#include "core/player/UserManager.h"

#include "backend/TitleData.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/services/Backend.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

UserManager::UserManager() = default;
UserManager::~UserManager() = default;

// The cast makes the assignment reach the `LoginState` part alone. Arena state, process state and
// the private members, such as the running checks, keep their values.
void UserManager::Init() {
    static_cast<LoginState&>(*this) = LoginState();
}

void UserManager::ArenaInit() {
    static_cast<ArenaState&>(*this) = ArenaState();
}

// The type is stored in any case, but the backend title changes only for a value that `EPatchType`
// names, because the settings key is built from that name.
void UserManager::SetPatchType(EPatchType type) {
    patchType_ = type;
    if (EnumFromInt<EPatchType>(int(type)))
        Services::Get<Backend>().SelectTitle(Settings::Get("titleId" + EnumName(type)));
}

// Corrects the device clock by `TimeDistance`, so day changes and schedules don't follow the
// device's own setting.
DateTime UserManager::nowTime() const {
    return Time::UtcNow() + TimeDistance;
}

float UserManager::timeScale() {
    return std::max(Time::Scale(), 1.f);
}

void UserManager::SetTimeScale(float scale) {
    Time::SetScale(scale);
}

const std::string& UserManager::storeLink() {
    return Settings::Get("storeLink");
}

// An id that is empty, contains "None" or equals the player's own id counts as no wallet.
bool UserManager::IsWalletLinked() const {
    return !walletAccountID.empty() && !Contains(walletAccountID, "None") && walletAccountID != userPlayerID;
}

std::vector<int> UserManager::questIdList() const {
    std::vector<int> ids;
    for (const QuestData& quest : jsonQuestInfo) ids.push_back(quest.QuestID);
    return ids;
}

// Without a row for the running client version the earlier hashes stay as they are.
void UserManager::md5HashSet() {
    const MD5Hash* row = FindBy(TitleTable<MD5Hash>(), &MD5Hash::Version, Application::Version());
    if (!row) return;
    md5GameStart = row->GameStart;
    md5GameEnd = row->GameEnd;
    md5Version = row->Version;
}

int UserManager::GetVirualCurrencyByType(ECurrency currency) const {
    const auto found = virtualCurrencyInfos.find(EnumName(currency));
    return found == virtualCurrencyInfos.end() ? 0 : found->second;
}

void UserManager::SetVirualCurrencyByType(ECurrency currency, int balance) {
    virtualCurrencyInfos[EnumName(currency)] = balance;
}

void UserManager::SetVirualCurrencyByType(ECurrency currency, std::string_view balance) {
    if (const std::optional<int> number = ParseInt(balance)) SetVirualCurrencyByType(currency, *number);
}

std::vector<ItemInstance> UserManager::GetItemsByType(EItemClass itemClass) const {
    std::vector<ItemInstance> items = inventoryItems;
    std::erase_if(items, [name = EnumName(itemClass)](const ItemInstance& item) { return item.ItemClass != name; });
    return items;
}

// The pointer leads into `inventoryItems`, so don't keep it across `StoreItem`, whose `push_back`
// may move the elements. It is null when the item isn't held.
const ItemInstance* UserManager::GetItemByItemID(std::string_view itemId) const {
    return FindBy(inventoryItems, &ItemInstance::ItemId, itemId);
}

void UserManager::StoreItem(const ItemInstance& item) {
    if (ItemInstance* held = FindBy(inventoryItems, &ItemInstance::ItemId, item.ItemId)) {
        *held = item;
    } else {
        inventoryItems.push_back(item);
    }
}

// No ticket item and a ticket item without a use count both give 0.
int UserManager::TicketCount() const {
    const ItemInstance* ticket = GetItemByItemID(TicketItemId());
    return ticket ? ticket->RemainingUses.value_or(0) : 0;
}

bool UserManager::HasBoost(EBuffName boost) const {
    const BuffOnOff* row = FindBy(buffOnOffList, &BuffOnOff::buffName, boost);
    return row && row->buffOnOffCheck;
}

void UserManager::LoadingSetActive(bool show) {
    Dialogs::SetLoading(loadingObject, show);
}
