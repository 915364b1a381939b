#include "local/wallet/Keyring.h"

#include <array>

#include "local/RecordFile.h"
#include "local/Secrets.h"
#include "platform/base/Lists.h"

namespace local {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kMnemonicWords = 24;
constexpr int kFirstAccountNumber = 1'000'000;
constexpr std::array kWords{"acorn",  "amber",  "berry",  "bloom",   "bounce",  "brook",  "bubble", "candle",
                            "clover", "comet",  "dew",    "ember",   "fern",    "frost",  "glade",  "honey",
                            "island", "jelly",  "kettle", "lantern", "maple",   "meadow", "nectar", "orchard",
                            "pebble", "puddle", "ripple", "spark",   "thistle", "velvet", "willow", "wobble"};

int SecretNumber(int byteCount) {
    return std::stoi(RandomHex(byteCount), nullptr, 16);
}

WalletAccount NewAccount() {
    std::vector<std::string> words(kMnemonicWords);
    for (std::string& word : words) word = kWords[SecretNumber(1) % kWords.size()];
    return {Format("0.0.{0}", kFirstAccountNumber + SecretNumber(3)), RandomHex(kKeyBytes), Join(words, " ")};
}

}  // namespace

Keyring::Keyring(const std::string& folder)
    : path_(folder + "/wallet.json"), contents_(ReadRecordFile<Contents>(path_)) {
    if (contents_.accounts.empty()) AddAccount();
    if (!IsIndexOf(contents_.accounts, contents_.selected)) contents_.selected = 0;
}

void Keyring::SelectNext() {
    Select((contents_.selected + 1) % Count(contents_.accounts));
}

void Keyring::AddAccount() {
    contents_.accounts.push_back(NewAccount());
    Select(Count(contents_.accounts) - 1);
}

void Keyring::Select(int index) {
    contents_.selected = index;
    Files::WritePrivate(path_, ToJsonText(contents_));
}

}  // namespace local
