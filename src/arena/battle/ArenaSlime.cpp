/*
 * Shows one fighter: its body, shadow, bars, status looks, hit effects and damage numbers. Create
 * builds the object tree and wires the view, then Sync copies the fighter's current state into it
 * and has to be called again whenever the view should catch up. The other methods answer single
 * events, such as a hit or a burn, or tell where numbers should not be placed. The view reads the
 * fighter but never changes it, and after the fighter's death Sync clears the view once and then
 * does nothing.
 */
#include "arena/battle/ArenaSlime.h"

#include "arena/battle/ArenaBattle.h"
#include "arena/battle/ArenaBuffContent.h"
#include "arena/battle/ArenaDamageText.h"
#include "arena/battle/ArenaEffect.h"
#include "arena/battle/PSpriteRenderCopy.h"
#include "battle/slimes/SlimeObject.h"
#include "economy/slime/NFTSlimeBase.h"
#include "platform/animation/Motion.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace {

constexpr Vec2 kBarSize{1.5f, 0.24f};
constexpr float kBarFontSize = 20;
// Half of the 0.08 that MakeBar adds to the size of a bar's back; Reckon relies on the two
// agreeing.
constexpr float kBarBorder = 0.04f;
// The attack bar hangs under the HP bar, the shield bar with its figure stands over it.
constexpr float kAttackBarPlace = -0.17f;
constexpr Vec2 kAttackBarSize{kBarSize.x, 0.06f};
// With borders, the HP bar reaches up to 0.12 + 0.04 = 0.16 and the shield bar down to 0.3 - 0.1 -
// 0.04 = 0.16, so they just meet. A change to either height moves that edge.
constexpr float kShieldPlace = 0.3f;
constexpr Vec2 kShieldSize{kBarSize.x, 0.2f};
constexpr float kShieldFontSize = 17;
constexpr float kHudHeight = 2.05f;
// The status icons stand in a row just under the slime's own bars, on the top of its body: the spawn points lie too
// close together for a row beside the slime or over its bars to miss the neighbours' bodies and bars.
constexpr float kStatusPlace = kAttackBarPlace - kAttackBarSize.y / 2 - kBarBorder - 0.23f;
constexpr double kHudDelay = 0.8;
// The bars and their figures draw over every body, status look, shot and effect on the sand, the neighbours' too.
constexpr int kBarOrder = 60;
// The statuses that also show on the body, drawn in front of it.
constexpr std::array kOverlays{BuffDeBuffType::Burn, BuffDeBuffType::Freeze, BuffDeBuffType::Mabi,
                               BuffDeBuffType::Sleep, BuffDeBuffType::Shield};

}  // namespace

void ArenaSlime::Bar::Show(float share) const {
    if (!fill) return;
    share = Clamp01(share);
    const float width = std::max(size.x * share, share > 0 ? size.y : 0.f);
    fill->size = Vec2{width, size.y};
    fill->Host().localPosition.x = (width - size.x) / 2;
    fill->Host().SetActive(width > 0);
}

void ArenaSlime::Bar::SetValueText(int value) const {
    if (txValue) txValue->text = std::to_string(value);
}

// A font size of 0 asks for a bare bar with neither back nor figure, and SetValueText then does
// nothing on it. The parts hang under objHud, which must exist before the first call. Back, fill
// and figure take three orders in a row, so the figure stays readable on top.
ArenaSlime::Bar ArenaSlime::MakeBar(const char* name, Sprite fill, Vec2 place, Vec2 size, float fontSize) {
    const bool withBack = fontSize > 0;
    GameObject& holder = objHud->AddChild(name, Vec3::From(place));
    if (withBack) {
        AddSprite(holder, "Back", "InGamePrefab/Field/HealthBack", {}, kBarOrder, SortingLayer::Effects).size =
            size + Vec2{0.08f, 0.08f};
    }
    SpriteRenderer& bar = AddSprite(holder, "Fill", fill, {}, kBarOrder + 1, SortingLayer::Effects);
    bar.size = size;
    if (!withBack) return {bar, size};
    GameObject& value = holder.AddChild("txValue", {0, -0.01f, 0});
    TextMesh& text = value.Add<TextMesh>(std::string(), fontSize);
    text.style.outlined = true;
    text.SortAt(SortingLayer::Effects, kBarOrder + 2);
    return {bar, size, text};
}

ArenaSlime& ArenaSlime::Create(GameObject& parent, const ArenaFighter& fighter) {
    GameObject& object =
        parent.AddChild(Format("Fighter{0}[{1}]", EnumName(fighter.tag), fighter.index), Vec3::From(fighter.position));
    object.tag = EnumName(fighter.tag);
    ArenaSlime& view = object.Add<ArenaSlime>();
    // Only the address is kept, so the fighter must stay where it is in memory for as long as the
    // view uses it.
    view.fighter = &fighter;
    AddSprite(object, "Shadow", "Arena/Shadow", {0, -0.05f}, 0, SortingLayer::Ground).size = Vec2{1.9f, 0.5f};

    GameObject& body = GameObject::Create("Body", NFTSlimeBase::Build, &object);
    // The mirroring is put on the body, not on the whole object, so the bars' figures and the
    // damage numbers are not reversed.
    body.localScale = fighter.IsPlayer() ? Vec3{-1, 1, 1} : Vec3{1, 1, 1};
    body.Require<NFTSlimeBase>().SetSlimeParts(fighter.nftData);
    view.objNFTSlime = body;
    view.spriteCopy = body.Add<PSpriteRenderCopy>();
    view.slimeObject = body.Require<SlimeObject>();
    // Slightly different speeds keep the bodies from moving in lockstep.
    view.slimeObject->SetSpeed(Random::Range(0.95f, 1.05f));

    for (const BuffDeBuffType type : kOverlays) {
        GameObject& overlay = object.AddChild("Fx" + EnumName(type));
        AddSprite(overlay, "Look", "Arena/Status/" + EnumName(type), {}, 30, SortingLayer::Effects).size =
            Vec2{2.3f, 2.45f};
        if (type == BuffDeBuffType::Shield) Motion::Pulse(overlay, 0.04f, 0.8f);
        if (type == BuffDeBuffType::Mabi || type == BuffDeBuffType::Burn) Motion::Squish(overlay, 0.4f, 0.06f);
        if (type == BuffDeBuffType::Sleep) Motion::Bob(overlay, 0.12f, 1.6f);
        overlay.SetActive(false);
        // Indexed by the enum's value. Types outside kOverlays keep an empty reference, which is
        // why SyncOverlay and the clearing loop in Sync test for one.
        view.overlays_[size_t(type)] = overlay;
    }

    view.objHud = object.AddChild("objHud", {0, kHudHeight, 0});
    view.hpBar = view.MakeBar("hpSliderBar", fighter.IsPlayer() ? "UI/Kit/BarGreen" : "UI/Kit/BarRed", {}, kBarSize,
                              kBarFontSize);
    view.attackBar = view.MakeBar("imgNormalAttackCoolDown", "UI/Kit/BarGold", {0, kAttackBarPlace}, kAttackBarSize, 0);
    view.shieldBar = view.MakeBar("shiledSliderBar", "UI/Kit/BarBlue", {0, kShieldPlace}, kShieldSize, kShieldFontSize);
    // The fill's parent is the holder that MakeBar made, so this hides back, fill and figure
    // together. Sync switches the shield bar the same way.
    view.shieldBar.fill->Host().Parent()->SetActive(false);
    // The row hangs under the fighter's object and not under objHud, so hiding the HUD does not
    // hide it; Sync has to switch both.
    GameObject& row = ArenaBuffContent::Create(object);
    // kStatusPlace works out to -0.17 - 0.03 - 0.04 - 0.23 = -0.47, so the row stands 1.58 above
    // the fighter's origin.
    row.localPosition = {0, kHudHeight + kStatusPlace, 0};
    view.arenaBuffContent = row.Require<ArenaBuffContent>();
    view.objParentDamageText = object.AddChild("objParentDamageText", {0.3f, 1.2f, 0});
    // The fighters spring onto the sand one after the other.
    Motion::PopIn(object, 0.08f * float(fighter.index) + (fighter.IsPlayer() ? 0 : 0.04f));
    // Brings the bars, icons and overlays in line with the fighter before the view is handed out.
    view.Sync();
    return view;
}

void ArenaSlime::Sync() {
    if (!fighter || dead_) return;
    if (fighter->isDie) {
        // Set once and never taken back here, so the clearing below runs a single time and a view
        // does not come back to life.
        dead_ = true;
        objHud->SetActive(false);
        arenaBuffContent->Host().SetActive(false);
        // Ends a highlight that was still on when the fighter died.
        IsSkillAttack.Publish(false);
        ClearEffects();
        for (const auto& overlay : overlays_) {
            if (overlay) overlay->SetActive(false);
        }
        return;
    }
    const ArenaFighter& f = *fighter;
    // The bars come up once the fighters have landed.
    objHud->SetActive(f.battle.now >= kHudDelay);
    // The lower bound of 1 keeps a maximum of 0 from causing a division by zero.
    hpBar.Show(float(f.hurtBox.iSlimeHeal) / float(std::max(f.hurtBox.maxHealth, 1)));
    // The exchange stores the new value and returns the old one, so the text is rebuilt only when
    // the figure changes.
    if (std::exchange(shownHp_, f.hurtBox.iSlimeHeal) != f.hurtBox.iSlimeHeal) hpBar.SetValueText(shownHp_);
    // Without a wait time there is nothing to divide by, and the bar shows empty.
    attackBar.Show(f.attackWaitTime > 0 ? f.attackCounter / f.attackWaitTime : 0);
    const bool shielded = f.hurtBox.iSlimeShiled > 0;
    shieldBar.fill->Host().Parent()->SetActive(shielded);
    if (shielded) {
        shieldBar.Show(float(f.hurtBox.iSlimeShiled) / float(std::max(f.hurtBox.maxShiled, 1)));
        if (std::exchange(shownShield_, f.hurtBox.iSlimeShiled) != f.hurtBox.iSlimeShiled) {
            shieldBar.SetValueText(shownShield_);
        }
    }
    arenaBuffContent->Show(f.hurtBox.arenaBuffContent);
    if (arenaBuffContent->Host().IsActive() != objHud->IsActive())
        arenaBuffContent->Host().SetActive(objHud->IsActive());
    // The end signal clears what the statuses put on the body.
    const bool on = !(f.battle.gameEnded || f.battle.endArenaReqCheck || f.battle.ended);
    // Runs on every Sync after the end, which is harmless because the cleared references are empty
    // by then.
    if (!on) ClearEffects();
    SyncOverlay(BuffDeBuffType::Burn,
                on && f.hurtBox.isBurn && f.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Burn).shown);
    SyncOverlay(BuffDeBuffType::Freeze, on && f.isFreeze);
    // The count marks the status as running from 0 upwards; a negative value means it is off, so a
    // test for non-zero would be wrong here.
    SyncOverlay(BuffDeBuffType::Mabi, on && f.isMabiCount >= 0);
    SyncOverlay(BuffDeBuffType::Sleep, on && f.hurtBox.isSleep);
    // A pending damage cut or a shield stack both show as the guard around the body.
    SyncOverlay(BuffDeBuffType::Shield, on && (shielded || f.hurtBox.shieldEffectCheck));
}

// The burn goes in any case, but a hit effect only if it loops: a single burst ends by itself and
// may play out, while a loop would stay on the body.
void ArenaSlime::ClearEffects() {
    if (objBurnEffect) objBurnEffect->Destroy();
    objBurnEffect = {};
    if (objHurtEffect && objHurtEffect->Require<FxDestroyParticleSystem>().Looping()) HideHurtEffect();
}

void ArenaSlime::SyncOverlay(BuffDeBuffType type, bool on) {
    const Ref<GameObject>& overlay = overlays_[size_t(type)];
    if (overlay && overlay->IsActive() != on) overlay->SetActive(on);
}

void ArenaSlime::PlayAnim(const char* name) {
    if (slimeObject) slimeObject->OnPlayAnim(name, true);
}

// The number comes from this slime's own parent object and gets its amount and type before
// PlaceClear looks for a spot for it among the field, the rectangles to avoid and the numbers
// already showing.
void ArenaSlime::ShowAmount(int64_t amount, PDamageType type, const Rect& field, std::span<const Rect> keepClear,
                            std::vector<ArenaDamageText*> showing) {
    if (!objParentDamageText) return;
    ArenaDamageText& text = ArenaDamageText::FreeIn(*objParentDamageText);
    text.Init(amount, type);
    PlaceClear(text, field, keepClear, std::move(showing));
}

// Appends to the list without emptying it, so one list can collect the rectangles of several
// slimes. A hidden HUD, as before the delay or after death, adds nothing.
void ArenaSlime::KeepClear(std::vector<Rect>& rects) const {
    if (!objHud || !objHud->IsActive()) return;
    const bool shielded = shieldBar.fill && shieldBar.fill->Host().Parent()->IsActive();
    // The bars and icons stand still while what shows of them stays the same.
    const unsigned key = (arenaBuffContent ? arenaBuffContent->ShownIcons() << 1 : 0) | unsigned(shielded);
    // Bit 0 of the key is the shield and the icons' bits sit above it, so icon bits 3 with a
    // shield give 7. The test for an empty list forces the first reckoning even if the key happens
    // to match. The stored rectangles are in world space, so code that moves a slime or its HUD
    // would also have to empty keepClear_.
    if (key != keepClearKey_ || keepClear_.empty()) {
        keepClearKey_ = key;
        keepClear_.clear();
        Reckon(keepClear_, shielded);
    }
    rects.insert(rects.end(), keepClear_.begin(), keepClear_.end());
}

void ArenaSlime::Reckon(std::vector<Rect>& rects, bool shielded) const {
    const Vec2 at = objHud->Position().XY();
    const float top = (shielded ? kShieldPlace + kShieldSize.y / 2 : kBarSize.y / 2) + kBarBorder;
    const float bottom = kAttackBarPlace - kAttackBarSize.y / 2 - kBarBorder;
    const float half = kBarSize.x / 2 + kBarBorder;
    rects.push_back({{at.x - half, at.y + bottom}, {2 * half, top - bottom}});
    if (arenaBuffContent) arenaBuffContent->Reach(rects);
}

// Appends only the numbers in use; idle ones remain as children of the same parent and are
// skipped.
void ArenaSlime::Showing(std::vector<ArenaDamageText*>& numbers) const {
    if (!objParentDamageText) return;
    for (GameObject* child : objParentDamageText->Children()) {
        if (auto* text = child->Get<ArenaDamageText>(); text && text->isUsing()) numbers.push_back(text);
    }
}

void ArenaSlime::ShowHurtEffect(const std::string& name, const ArenaSlime& place) {
    // A looping effect ends when another hit takes its place; the others play out.
    if (objHurtEffect && objHurtEffect->Require<FxDestroyParticleSystem>().Looping()) objHurtEffect->Destroy();
    GameObject& effect = ArenaEffect::Play(Host(), name);
    // Shifts the effect by the distance between the two slimes and so keeps its own offset: from a
    // slime at (1, 0) to one at (4, 2) it moves by (3, 2).
    if (&place != this) effect.SetPosition(effect.Position() + place.Host().Position() - Host().Position());
    // An earlier effect that does not loop loses its reference here, so HideHurtEffect can no
    // longer cut it short.
    objHurtEffect = effect;
}

// Switching off ends only the looping and keeps the reference, so ClearEffects can still remove
// what is left. Switching on replaces a running burn, so two never stack.
void ArenaSlime::SetBurnEffect(bool on) {
    if (!on) {
        if (objBurnEffect) objBurnEffect->Require<FxDestroyParticleSystem>().LoopOff();
        return;
    }
    if (objBurnEffect) objBurnEffect->Destroy();
    objBurnEffect = ArenaEffect::Play(Host(), "Fx_Arena_Burn");
    objBurnEffect->Require<FxDestroyParticleSystem>().LoopOn();
}

// Works on whatever hit effect was shown last, so ShowHurtEffect has to come first. Switching off
// also removes the effect at once. After the fighter's death or the end of the game, both
// directions are ignored.
void ArenaSlime::MabiLoopControl(bool on) {
    if (!fighter || fighter->isDie || fighter->battle.isGameOver || !objHurtEffect) return;
    auto* loops = objHurtEffect->Get<FxDestroyParticleSystem>();
    if (!loops) return;
    if (on) {
        loops->LoopOn();
        return;
    }
    loops->LoopOff();
    HideHurtEffect();
}

// Removes the effect at once, looping or not, and empties the reference so that a second call does
// nothing.
void ArenaSlime::HideHurtEffect() {
    if (objHurtEffect) objHurtEffect->Destroy();
    objHurtEffect = {};
}

// Changes nothing on the body itself; the look depends on what listens to IsSkillAttack.
void ArenaSlime::SetHighlight(bool on) {
    IsSkillAttack.Publish(on);
}

// Lies 0.8 above the object's origin, which is near the ground where the shadow is: a slime at (2,
// -1) gives (2, -0.2).
Vec3 ArenaSlime::HitPoint() const {
    return Host().Position() + Vec3{0, 0.8f, 0};
}
