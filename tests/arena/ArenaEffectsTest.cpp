#include <gmock/gmock.h>

#include "arena/battle/ArenaBattleRules.h"
#include "arena/battle/ArenaDamageText.h"
#include "arena/battle/ArenaEffect.h"
#include "arena/battle/ArenaShots.h"
#include "platform/Engine.h"
#include "platform/ui/Theme.h"
#include "support/CoreTest.h"

namespace {

class ArenaEffectsTest : public CoreTest {
protected:
    void Run(float seconds) {
        for (float run = 0; run < seconds; run += 1.f / 60) engine->RunFrame();
    }
};

// A looping effect stays and keeps emitting until its loop is switched off; then it plays out and clears itself away.
TEST_F(ArenaEffectsTest, AnEffectStaysWhileItLoops) {
    GameObject& fighter = GameObject::Create("Fighter");
    Ref<GameObject> effect = ArenaEffect::Play(fighter, "Fx_Arena_Burn");
    auto& loops = effect->Require<FxDestroyParticleSystem>();
    ASSERT_EQ(loops.particleSystem.size(), 1U);
    loops.LoopOn();
    EXPECT_TRUE(loops.particleSystem[0]->settings.loop);
    Run(3);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(loops.particleSystem[0]->IsPlaying());
    loops.LoopOff();
    EXPECT_FALSE(loops.particleSystem[0]->settings.loop);
    Run(1.6f);
    EXPECT_FALSE(effect);

    // Without a loop it is gone after its life, and switching a list that holds a lost system stops there.
    Ref<GameObject> hit = ArenaEffect::Play(fighter, "Fx_Slime_Hit");
    hit->Require<FxDestroyParticleSystem>().particleSystem.insert(
        hit->Require<FxDestroyParticleSystem>().particleSystem.begin(), Ref<ParticleSystem>());
    hit->Require<FxDestroyParticleSystem>().LoopOn();
    EXPECT_FALSE(hit->Require<FxDestroyParticleSystem>().particleSystem[1]->settings.loop);

    // An effect without particle systems is left as it was by either switch.
    GameObject& plain = fighter.AddChild("Plain");
    auto& none = plain.Add<FxDestroyParticleSystem>();
    none.LoopOn();
    EXPECT_FALSE(none.Looping());
    none.ClearAfter(0.5f);
    none.LoopOn();
    Ref<GameObject> kept = plain;
    Run(0.7f);
    EXPECT_FALSE(kept);
}

// A flying effect that hides on contact is gone as it arrives; one that bursts stays a moment. The fire strike keeps
// the turn it left with.
TEST_F(ArenaEffectsTest, AFlyingEffectHidesOnContactOrBursts) {
    GameObject& pool = GameObject::Create("SkillObjectPool");
    ArenaSkillObject& hides = ArenaSkillObject::FreeIn(pool, 13);
    hides.Init(ArenaSkillObject::Kind::Travel, {-8, 3.5f, 0}, {2, -1, 0}, 0.5f);
    hides.Linger(0);
    hides.Turn(ArenaBattleRules::FireStrikeTurn(true));
    Run(0.3f);
    const Quat turn = hides.Host().localRotation;
    EXPECT_FLOAT_EQ(turn.w, Quat::Roll(-30).w);
    EXPECT_FLOAT_EQ(turn.v.z, Quat::Roll(-30).v.z);
    ArenaSkillObject& bursts = ArenaSkillObject::FreeIn(pool, 3);
    bursts.Init(ArenaSkillObject::Kind::Travel, {-2, 0, 0}, {2, 0, 0}, 0.2f);
    Run(0.25f);
    EXPECT_FALSE(hides.isInit());
    EXPECT_TRUE(bursts.isInit());
    EXPECT_EQ(ArenaBattleRules::FireStrikeTurn(false), -150);
}

// A number takes its kind's colour over its gradient; a kind without colours keeps those it had.
TEST_F(ArenaEffectsTest, ANumberTakesTheColourOfItsKind) {
    GameObject& layer = GameObject::Create("DamageTexts");
    ArenaDamageText& number = ArenaDamageText::FreeIn(layer);
    const TextMesh& label = *number.Host().GetInChildren<TextMesh>();
    number.Init(230, PDamageType::Critical);
    EXPECT_EQ(label.color, Palette::Gold);
    EXPECT_EQ(label.style.color, Color::Hex(0xFFF4A8));
    EXPECT_EQ(label.style.gradientBottom, Color::Hex(0xFF9F1C));
    number.Init(5, PDamageType::Normal);
    EXPECT_EQ(label.text, "5");
    EXPECT_EQ(label.color, Palette::Gold);
    number.Init(43, PDamageType::Heal);
    EXPECT_EQ(label.color, Palette::White);
    EXPECT_EQ(label.style.gradientBottom, Color::Hex(0x4CD07D));
}

}  // namespace
