#pragma once

#include <span>
#include <string>
#include <vector>

#include "arena/battle/ArenaFighter.h"
#include "platform/base/Subject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"

class ArenaBuffContent;
class ArenaDamageText;
class PSpriteRenderCopy;
class SlimeObject;

// How a fighter looks: the layered NFT slime as an animated model, facing the other side, with its HP, shield and
// attack bars, its status icons, the look of each status on the body, and its damage numbers.
class ArenaSlime : public Component {
public:
    static ArenaSlime& Create(GameObject& parent, const ArenaFighter& fighter);

    // Follows the fighter's lasting state; the manager calls it every frame.
    void Sync();
    void PlayAnim(const char* name);
    // Starts a number clear of `keepClear` and of the numbers in `showing`, inside `field`.
    void ShowAmount(int64_t amount, PDamageType type, const Rect& field, std::span<const Rect> keepClear,
                    std::vector<ArenaDamageText*> showing);
    // What the numbers keep clear of: the bars and their figures.
    void KeepClear(std::vector<Rect>& rects) const;
    // Its numbers that show.
    void Showing(std::vector<ArenaDamageText*>& numbers) const;
    // Makes the effect this slime's current hit effect, shown where `place` stands.
    void ShowHurtEffect(const std::string& name, const ArenaSlime& place);
    // Takes the last hit effect away before it has played out.
    void HideHurtEffect();
    // The burn's flames, on a loop while it runs.
    void SetBurnEffect(bool on);
    // Loops the last hit effect while the paralysis lasts; off stops it and takes it away.
    void MabiLoopControl(bool on);
    void SetHighlight(bool on);
    // Where shots leave from and land.
    Vec3 HitPoint() const;

    const ArenaFighter* fighter = nullptr;
    // True when the fighter casts or a skill lands on it, false a battle second later or when it dies.
    Subject<bool> IsSkillAttack;

private:
    struct Bar {
        Ref<SpriteRenderer> fill;
        Vec2 size;
        // The figure written on the bar, for the bars that have one.
        Ref<TextMesh> txValue;
        void Show(float share) const;
        void SetValueText(int value) const;
    };
    // A bar with a back and its figure, in the font size given, or a plain fill with a size of 0.
    Bar MakeBar(const char* name, Sprite fill, Vec2 place, Vec2 size, float fontSize);
    void SyncOverlay(BuffDeBuffType type, bool on);
    // Where the bars and the status icons are.
    void Reckon(std::vector<Rect>& rects, bool shielded) const;
    // Takes away the burn's flames and a looping hit effect, at the slime's death and at the end.
    void ClearEffects();

    Ref<GameObject> objNFTSlime;
    Ref<SlimeObject> slimeObject;
    Ref<PSpriteRenderCopy> spriteCopy;
    Ref<GameObject> objHud;
    Bar hpBar;
    Bar shieldBar;
    Bar attackBar;
    Ref<GameObject> objShield;
    Ref<ArenaBuffContent> arenaBuffContent;
    Ref<GameObject> objParentDamageText;
    Ref<GameObject> objHurtEffect;
    Ref<GameObject> objBurnEffect;
    std::array<Ref<GameObject>, 8> overlays_;
    int shownHp_ = -1;
    int shownShield_ = -1;
    mutable std::vector<Rect> keepClear_;
    mutable unsigned keepClearKey_ = 0;
    bool dead_ = false;
};
