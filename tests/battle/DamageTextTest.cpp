#include <gmock/gmock.h>

#include "battle/monsters/DamageText.h"
#include "platform/base/Time.h"
#include "platform/scene/GameObject.h"
#include "support/CoreTest.h"

namespace {

// Two monsters that walk side by side, each with its holder of numbers on the same layer.
class DamageTextTest : public CoreTest {
protected:
    DamageText& Show(GameObject& holder, int64_t damage, PDamageType type = PDamageType::Normal) {
        DamageText& text = DamageText::FreeIn(holder);
        text.Init(damage, type);
        return text;
    }
    std::vector<DamageText*> Showing() {
        std::vector<DamageText*> showing;
        for (GameObject* holder : {&left, &right}) {
            for (GameObject* child : holder->Children()) {
                if (auto& text = child->Require<DamageText>(); text.isUsing()) showing.push_back(&text);
            }
        }
        return showing;
    }
    void Wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += Time::Delta()) engine->RunFrame();
    }
    void ExpectApart() {
        const std::vector<DamageText*> showing = Showing();
        for (size_t one = 0; one < showing.size(); ++one) {
            const Rect reach = showing[one]->Reach();
            for (size_t other = one + 1; other < showing.size(); ++other) {
                EXPECT_FALSE(Overlap(reach, showing[other]->Reach())) << one << " and " << other;
            }
        }
    }

    GameObject& layer = GameObject::Create("MonsterCanvas");
    GameObject& left = layer.AddChild("DamageTexts", {-0.2f, 0, 0});
    GameObject& right = layer.AddChild("DamageTexts", {0.2f, 0, 0});
};

// Hits on two neighbours that come faster than numbers fade start apart from every number showing, the neighbour's
// too; where no room is left, the numbers in the way make way, and one used again lives its whole time.
TEST_F(DamageTextTest, NumbersShowingTogetherOverNeighboursKeepApart) {
    DamageText& first = Show(left, 13107);
    for (const int64_t damage : {8, 134, 116, 106}) {
        Show(left, damage);
        Show(right, damage * 3);
    }
    Show(right, 1880, PDamageType::Critical);
    EXPECT_GE(Showing().size(), 8U);
    ExpectApart();

    Wait(first.isLiveDuration / 2);
    for (int hit = 0; hit < 500 && first.isUsing(); ++hit) {
        Show(right, 4000 + hit, PDamageType::Critical);
        ExpectApart();
    }
    ASSERT_FALSE(first.isUsing());
    EXPECT_EQ(&Show(left, 9), &first);
    ExpectApart();
    Wait(first.isLiveDuration * 0.8);
    EXPECT_TRUE(first.isUsing());
}

}  // namespace
