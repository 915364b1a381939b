#include <gmock/gmock.h>

#include "arena/battle/ArenaDamageText.h"
#include "platform/base/Time.h"
#include "platform/graphics/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "support/CoreTest.h"

namespace {

class ArenaDamageTextTest : public CoreTest {
protected:
    ArenaDamageText& Show(int64_t amount, PDamageType type = PDamageType::Fire) {
        ArenaDamageText& text = ArenaDamageText::FreeIn(layer);
        text.Init(amount, type);
        PlaceClear(text, field, keepClear, Showing());
        return text;
    }
    std::vector<ArenaDamageText*> Showing() {
        std::vector<ArenaDamageText*> showing;
        for (GameObject* child : layer.Children()) {
            if (auto& text = child->Require<ArenaDamageText>(); text.isUsing()) showing.push_back(&text);
        }
        return showing;
    }
    void ExpectApart() {
        const std::vector<ArenaDamageText*> showing = Showing();
        for (size_t one = 0; one < showing.size(); ++one) {
            const Rect reach = showing[one]->Reach();
            for (const Rect& bar : keepClear) EXPECT_FALSE(Overlap(reach, bar)) << one;
            for (size_t other = one + 1; other < showing.size(); ++other) {
                EXPECT_FALSE(Overlap(reach, showing[other]->Reach())) << one << " and " << other;
            }
        }
    }

    GameObject& layer = GameObject::Create("DamageTexts");
    Rect field{{-5, -5}, {10, 10}};
    // A bar just above the place where the numbers start.
    std::vector<Rect> keepClear{{{-0.8f, 0.8f}, {1.6f, 0.4f}}};
};

// Hits that come faster than numbers fade start apart from the showing ones and from the bar, and a faded number's
// object is used again.
TEST_F(ArenaDamageTextTest, NumbersShowingTogetherKeepApartAndClearOfTheBars) {
    ArenaDamageText& first = Show(13107);
    for (const int64_t amount : {8, 134, 116, 106, 230}) Show(amount);
    Show(4021, PDamageType::Critical);
    ExpectApart();
    EXPECT_EQ(Showing().size(), 7U);
    EXPECT_EQ(first.Host().localPosition, Vec3());
    first.Hide();
    EXPECT_EQ(&Show(9), &first);
    ExpectApart();
}

// Where the sand has room for two numbers only, the one that has shown longest makes way for the next.
TEST_F(ArenaDamageTextTest, WithoutRoomTheOldestNumberMakesWay) {
    field = {{-0.5f, -0.4f}, {2.05f, 1.15f}};
    keepClear.clear();
    ArenaDamageText& oldest = Show(111);
    ArenaDamageText& second = Show(222);
    ASSERT_TRUE(oldest.isUsing());
    ArenaDamageText& third = Show(333);
    EXPECT_FALSE(oldest.isUsing());
    EXPECT_TRUE(second.isUsing());
    EXPECT_TRUE(third.isUsing());
    ExpectApart();
}

// At every speed a number rises its whole way and fades out over the battle second it lives, and is gone after it.
TEST_F(ArenaDamageTextTest, ANumberFadesOutAsItsLifeEnds) {
    for (const float speed : {1.f, 1.5f, 2.f}) {
        Time::SetScale(speed);
        ArenaDamageText& text = Show(42);
        const GameObject& number = *text.Host().FindChild("Number");
        const TextMesh& mesh = *number.Get<TextMesh>();
        float lastAlpha = 1;
        float lastY = 0;
        double shown = 0;
        while (text.isUsing() && shown < 2) {
            lastAlpha = mesh.color.a;
            lastY = number.localPosition.y;
            engine->RunFrame();
            shown += Time::Delta() * speed;
        }
        EXPECT_FALSE(text.isUsing()) << speed;
        EXPECT_NEAR(shown, text.isLiveDuration, 0.05) << speed;
        EXPECT_LT(lastAlpha, 0.15f) << speed;
        EXPECT_GT(lastY, ArenaDamageText::kRise * 0.95f) << speed;
    }
    Time::SetScale(1);
}

}  // namespace
