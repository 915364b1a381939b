/*
 * Plays the purchase effect on a bare canvas and checks when the slime is drawn, when the tap
 * panel appears and what closing does. The fixture binds the effect while it is hidden and runs
 * one frame, then puts the bought slime and its grade into the shared UserManager, so a test has
 * to activate the host itself to start the effect.
 */
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "economy/market/NFTBUY_Effect.h"
#include "support/EngineTest.h"

namespace {

class BuyEffect : public EngineTest {
protected:
    BuyEffect() {
        ui::Canvas(GameObject::Create("Canvas"), 0, {ui::View<NFTBUY_Effect>().Bind(effect).Hidden()});
        engine->RunFrame();
        UserManager& user = UserManager::Ins();
        user.buyNFTProperty = NFTProperties{.parts = {.body = 1001, .eye = 1}, .property = 1, .grade = 2, .uid = 7};
        user.buyNFTGrade = 2;
    }

    static bool SlimeIsDrawn() { return bool(GameObject::Find("Body")->Require<Image>().GetSprite()); }
    bool TouchPanelShows() const { return effect->Host().FindChild("objTouchPanel")->IsActive(); }

    Ref<NFTBUY_Effect> effect;
};

TEST_F(BuyEffect, DrawsTheSlimeAMomentInAndOffersTheTapOnlyAtTheEnd) {
    int finished = 0;
    PlayFabManager::Ins().OnFinishAnim.Subscribe(effect.Get(), [&finished](bool) { ++finished; });
    effect->Host().SetActive(true);
    engine->RunFor(0.2);
    EXPECT_FALSE(SlimeIsDrawn());
    engine->RunFor(0.2);
    EXPECT_TRUE(SlimeIsDrawn());
    // 0.4 s have passed here, so the panel must still be off at 2.4 s and on by 3.4 s.
    engine->RunFor(2.0);
    EXPECT_FALSE(TouchPanelShows());
    engine->RunFor(1.0);
    EXPECT_TRUE(TouchPanelShows());

    effect->OnClickClose();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(effect->Host().IsActive());
}

// Without an animation of its own, a grade gets the plainest one, and the effect can still be closed.
TEST_F(BuyEffect, AGradeWithoutAnAnimationStillEnds) {
    for (const int grade : {0, 9}) {
        UserManager::Ins().buyNFTGrade = grade;
        effect->Host().SetActive(true);
        // Just past the 3.4 s by which the test above expects the panel for grade 2.
        engine->RunFor(3.5);
        EXPECT_TRUE(TouchPanelShows()) << grade;
        effect->OnClickClose();
        engine->RunFrame();
    }
}

}  // namespace
