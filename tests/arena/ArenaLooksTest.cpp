#include <set>

#include <gmock/gmock.h>

#include "arena/battle/ArenaEffect.h"
#include "platform/base/Format.h"
#include "platform/system/Files.h"
#include "records/Skills.h"

namespace {

template <class Row>
std::vector<Row> ShippedTable(const std::string& name) {
    return FromJsonText<std::vector<Row>>(Files::Read("assets/titledata/" + name + ".json").value());
}

// A typo in a table or a missing picture would leave a skill looking like the neutral fallback.
TEST(ArenaLooksTest, EverySkillHasItsOwnPicturesAndHitEffect) {
    const auto effects = ShippedTable<SkillEffectInfo>("SkillEffectInfo");
    const auto icons = ShippedTable<SkillIcon>("SkillIcon");
    std::set<std::string> hurtNames;
    for (int id = 1; id <= 18; ++id) {
        const SkillEffectInfo* effect = FindForSkillAndColor(effects, id, 1);
        ASSERT_NE(effect, nullptr) << "skill " << id;
        EXPECT_TRUE(ArenaEffect::Knows(effect->HurtName)) << effect->HurtName;
        hurtNames.insert(effect->HurtName);
        EXPECT_TRUE(Files::Exists(Format("assets/Arena/Skill/Skill_{0:00}.svg", id))) << "skill " << id;
        const SkillIcon* icon = FindForSkillAndColor(icons, id, 1);
        ASSERT_NE(icon, nullptr) << "skill " << id;
        EXPECT_TRUE(Files::Exists(Format("assets/UI/Arena/SkillIcon/Skill_{0:00}.svg", icon->IconID + 1))) << id;
    }
    // Heals and guards share their hit effects; every other skill has one of its own.
    EXPECT_GE(hurtNames.size(), 15U);
    EXPECT_FALSE(ArenaEffect::Knows("Fx_Arena_Unknown"));
}

}  // namespace
