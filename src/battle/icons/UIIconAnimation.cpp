/*
 * Carries a group of icons from a point of the world to a HUD icon. Fly creates the group and Init
 * picks sprite, clip and number of icons by type. The end of the clip calls OnDropAnimEnd, which
 * starts the flight; OnFrame then moves the group until Arrive publishes the refresh and destroys
 * it. Build has to run before Init, since it fills the table and the images that Init reads.
 */
#include "battle/icons/UIIconAnimation.h"

#include "battle/run/CurrentRun.h"
#include "core/audio/AudioManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/system/Resources.h"

namespace {

constexpr int kIconCount = 10;
constexpr float kIconSize = 52;
constexpr float kDropTimeLimit = 7;
constexpr float kFlightTimeLimit = 5;
constexpr float kArrivalDistance = 0.05f;
constexpr float kFadeDistance = 10;
constexpr float kFadeStep = 0.1f;
constexpr const char* kDropEnd = "OnDropAnimEnd";
constexpr const char* kFeedback = "UI_Feedback";

// Sums the distances along the axes, so an offset of (3, 4) counts as 7, not 5. The arrival and
// fade distances are measured this way.
float GridDistance(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

// Seeds of a sunflower, so that any number of icons lies in an even heap.
Vec3 ScatterPoint(int index) {
    // Icon 0 lies at the centre and icon 9 at a radius of 72; the factor 0.7 flattens the heap.
    const float angle = float(index) * 137.5f * kRadiansPerDegree;
    const float radius = 24 * std::sqrt(float(index));
    return {radius * std::cos(angle), 0.7f * radius * std::sin(angle), 0};
}

// Every clip ends in the rest pose, from which the flight takes over.
const AnimatorGraph& DropGraph() {
    // The tracks find their object by the name "Icons", which Build gives to the stack. The event
    // at the end of each clip is what starts the flight.
    static const AnimatorGraph graph({
        Clip("Drop", 0.45f)
            .Track("Icons", Property::Scale, {{0, 0.2f}, {0.5f, 1.15f}, {1, 1}})
            .Track("Icons", Property::Y, {{0, 0}, {0.35f, -56}, {0.7f, 0}, {0.85f, -12}, {1, 0}})
            .Event(1, kDropEnd),
        Clip("Rise", 0.7f)
            .Track("Icons", Property::Scale, {{0, 0.2f}, {0.4f, 1.6f}, {0.8f, 1.4f}, {1, 1}})
            .Track("Icons", Property::Y, {{0, 30}, {0.5f, -30}, {1, 0}})
            .Event(1, kDropEnd),
    });
    return graph;
}

// Screen pixels are divided by the canvas scale: 300 pixels at scale 1.5 are 200 units. The object
// has to sit under a Canvas.
Vec3 ToCanvas(const GameObject& uiObject, Vec2 screenPoint) {
    return Vec3::From(screenPoint / uiObject.GetInParents<Canvas>()->Scale());
}

// A group that arrives gets here twice, from Arrive and again from OnDestroy, so this must stay
// harmless when repeated.
void ReleaseMonsterDrop() {
    CurrentRun().isMonsterOriGetting = false;
    UserManager::Ins().OnDarazadezuChange.Publish(true);
}

}  // namespace

UIIconAnimation* UIIconAnimation::Fly(PUIIconType type, Vec3 worldPoint, GameObject& target, int count) {
    GameObject* group = Resources::Instantiate(kTemplate, &target.GetInParents<Canvas>()->Host());
    if (!group) return nullptr;
    group->localPosition = ToCanvas(target, Camera::Main()->WorldToScreen(worldPoint));
    auto& icons = group->Require<UIIconAnimation>();
    icons.Init(type, target, count);
    return &icons;
}

void UIIconAnimation::Build() {
    ui::Nodes icons;
    // The list has its full length before the loop, because each image is bound to an element that
    // must already exist and stay in place.
    imgIcons.resize(kIconCount);
    for (int i = 0; i < kIconCount; ++i) {
        icons.push_back(ui::Image(imgIcons[i]).Size(kIconSize).At(Anchor::Center));
        icons.back().object->localPosition = ScatterPoint(i);
    }
    ui::Content(*this, ui::Stack(icons).Name("Icons")).Size(0).At(Anchor::TopLeft);

    animator = Host().Add<Animator>(DropGraph());
    animator->OnEvent(kDropEnd, this, &UIIconAnimation::OnDropAnimEnd);
    uiIconSprites = {
        {PUIIconType::SlimeSell, "UI/Gold", 6, "Drop"},       {PUIIconType::MonsterDieGold, "UI/Gold", 2, "Drop"},
        {PUIIconType::MonsterDieRound, "UI/Life", 1, "Rise"}, {PUIIconType::MineGold, "UI/Gold", 10, "Drop"},
        {PUIIconType::MonsterKillOri, "UI/OR", 10, "Rise"},   {PUIIconType::MineOri, "UI/OR", 5, "Rise"},
    };
}

// The target's centre is read once, here; a target that moves later is not followed.
void UIIconAnimation::Init(PUIIconType type, GameObject& target, int count) {
    Init(type, target, ToCanvas(target, Box::Of(target).ScreenRect().Center()), count);
}

void UIIconAnimation::Init(PUIIconType type, GameObject& target, Vec3 end, int count) {
    endPos = end;
    objTarget = target;
    IconType = type;
    const UIIconSprite* entry = FindBy(uiIconSprites, &UIIconSprite::type, type);
    // IconType is already set at this point, so OnDestroy still releases the drop when a
    // MonsterKillOri group ends here.
    if (!entry || !entry->sptIcon) return Host().Destroy();
    if (!animator) return;

    animator->Play(entry->strAniName);
    currentCurveCoinUp = entry->curveCoinUp;
    const int most = std::min(entry->iconCount, Count(imgIcons));
    // The type's entry is the upper limit: MonsterDieGold has 2, so a count of 7 gives 2 icons. A
    // count of 0 removes all images, but the group still flies and refreshes its counter.
    KeepIcons(count == kAllIcons ? most : std::clamp(count, 0, most), entry->sptIcon);
    if (count != kAllIcons) Log::Info("Ori Count : {0}", count);
    // A fallback that starts the flight even if the clip's end event does not come.
    After(Hastened(kDropTimeLimit), &UIIconAnimation::BeginFlight);
}

// Icons go from the back of the list, so the ones that remain are the innermost of the heap.
void UIIconAnimation::KeepIcons(int count, Sprite sprite) {
    for (; Count(imgIcons) > count; imgIcons.pop_back()) imgIcons.back()->Host().Destroy();
    for (const Ref<Image>& icon : imgIcons) icon->SetSprite(sprite);
}

void UIIconAnimation::OnDropAnimEnd() {
    BeginFlight();
    AudioManager::Ins().PlaySFX(PAudioSFX::TextUp);
    // Ends a flight that has not arrived within the limit.
    Host().Destroy(float(Hastened(kFlightTimeLimit)));
}

void UIIconAnimation::BeginFlight() {
    isMove = true;
    // Without the animator no clip writes to the icons any more, and OnFrame alone moves them.
    if (animator) animator->Remove();
}

void UIIconAnimation::OnFrame() {
    if (!isMove) return;
    // The share applies to what is left of the way, not to the whole: a gap of 100 at a share of
    // 0.5 becomes 50, then 25 at the next 0.5. When the timer reaches playTime the share is 1 and
    // the group lands on endPos. playTime has to be above zero.
    const float share = Clamp01(Eased(currentCurveCoinUp, playTimer / playTime));
    Vec3& position = Host().localPosition;
    position = Lerp(position, endPos, share);
    playTimer = std::min(playTimer + Time::Delta(), playTime);

    const float distance = GridDistance(position, endPos);
    if (distance <= kArrivalDistance) return Arrive();
    for (const Ref<Image>& icon : imgIcons) {
        // The offsets shrink by the same share, so the heap closes to a point as it nears the
        // counter.
        icon->Host().localPosition = icon->Host().localPosition * (1 - share);
        // The fade goes by frames: from full alpha it takes ten.
        if (distance <= kFadeDistance) icon->color = Color().WithAlpha(Clamp01(icon->color.a - kFadeStep));
    }
}

void UIIconAnimation::Arrive() {
    // The target may have gone during the flight, and it need not have an Animator.
    if (Animator* feedback = objTarget ? objTarget->Get<Animator>() : nullptr) feedback->Play(kFeedback);
    UserManager& user = UserManager::Ins();
    // The icons carry no amounts. These events only tell listeners to refresh.
    switch (IconType) {
        case PUIIconType::MonsterDieRound: AudioManager::Ins().PlaySFX(PAudioSFX::Hit); break;
        case PUIIconType::MonsterKillOri: ReleaseMonsterDrop(); break;
        case PUIIconType::MineOri: user.OnDarazadezuChange.Publish(false); break;
        case PUIIconType::SlimeSell:
        case PUIIconType::MonsterDieGold:
        case PUIIconType::MineGold: user.OnGoldCountChange.Publish(true); break;
    }
    Host().Destroy();
}

// Covers a group that is destroyed before it arrives; otherwise isMonsterOriGetting would stay
// set.
void UIIconAnimation::OnDestroy() {
    if (IconType == PUIIconType::MonsterKillOri) ReleaseMonsterDrop();
}
