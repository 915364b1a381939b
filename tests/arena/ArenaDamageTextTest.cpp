#include <gmock/gmock.h>

#include "arena/battle/ArenaDamageText.h"
#include "platform/scene/GameObject.h"
#include "support/CoreTest.h"

namespace {

class ArenaDamageTextTest : public CoreTest {
protected:
    ArenaDamageText& Show(int amount) {
        ArenaDamageText& text = ArenaDamageText::FreeIn(layer);
        text.Init(amount, PDamageType::Normal);
        engine->RunFrame();
        return text;
    }

    std::vector<Vec3> ShownPlaces() const {
        std::vector<Vec3> places;
        for (const GameObject* child : layer.Children()) {
            if (child->IsActive()) places.push_back(child->localPosition);
        }
        return places;
    }

    GameObject& layer = GameObject::Create("DamageTexts");
};

// A number that comes while others still rise must not start on top of one of them, also once an earlier one faded.
TEST_F(ArenaDamageTextTest, NumbersShowingTogetherNeverShareAPlace) {
    ArenaDamageText& first = Show(10);
    Show(20);
    Show(30);
    first.Host().SetActive(false);
    Show(40);
    Show(50);
    const std::vector<Vec3> places = ShownPlaces();
    ASSERT_EQ(places.size(), 4U);
    for (size_t one = 0; one < places.size(); ++one) {
        for (size_t other = one + 1; other < places.size(); ++other) EXPECT_NE(places[one], places[other]);
    }
    // A faded number's place is taken again first, and its object is used again.
    EXPECT_TRUE(first.isUsing());
    EXPECT_EQ(first.Host().localPosition, Vec3());
}

}  // namespace
