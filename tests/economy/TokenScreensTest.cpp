#include "core/popup/PopupBox.h"
#include "support/GameTest.h"

namespace {

using enum PopupBoxType;

class TokenScreens : public GameTest {
protected:
    TokenScreens() { Play({"include tests/journeys/steps/lobby-with-wallet.drive"}); }

    static bool IsOpen(PopupBoxType type) { return PopupBox::Ins().IsOpen(type); }
};

TEST_F(TokenScreens, TheBanNoticeEndsTheWaitOfTheWalletScreen) {
    Play({"ban wallet 30", "open PopupBoxWallet", "type wallet inputFieldAccountID", "tap btInputOk", "tap btYes",
          "until popup PopupBoxWalletBan", "contains txDesc Until:", "wait 0.5"});
    EXPECT_FALSE(IsOpen(PopupBoxLoading));
    EXPECT_TRUE(IsOpen(PopupBoxWallet));
    Play({"tap btOk", "tap btAccountLinkList", "until popup PopupBoxWalletTokenLink"});
}

}  // namespace
