#pragma once

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/ui/Kit.h"

// `MonsterDieRound` is the life that a surviving monster takes.
NAMED_ENUM(PUIIconType, SlimeSell, MonsterDieGold, MonsterDieRound, MineGold, MonsterKillOri, MineOri);

// The look of one type of flying icons.
struct UIIconSprite {
    PUIIconType type;
    Sprite sptIcon;
    int iconCount = 10;
    std::string strAniName;
    Ease curveCoinUp = Ease::In;
};

// A group of icons that drops where something was won or lost, flies to its counter in the HUD and has the counter
// refreshed on arrival. Positions are canvas units.
class UIIconAnimation : public Component {
public:
    static constexpr const char* kTemplate = "InGamePrefab/UI/UIIconAnimation";
    // As many icons as the type's entry asks for.
    static constexpr int kAllIcons = -1;

    // Sends a group from a point of the world to an icon of the HUD. Null when there is no template.
    static UIIconAnimation* Fly(PUIIconType type, Vec3 worldPoint, GameObject& target, int count = kAllIcons);

    void Build();
    void Init(PUIIconType type, GameObject& target, int count);
    void Init(PUIIconType type, GameObject& target, Vec3 end, int count);
    void OnDropAnimEnd();

    void OnFrame() override;
    void OnDestroy() override;

    std::vector<Ref<Image>> imgIcons;
    std::vector<UIIconSprite> uiIconSprites;
    float playTime = 1;

private:
    void KeepIcons(int count, Sprite sprite);
    void BeginFlight();
    void Arrive();

    Ref<Animator> animator;
    Ref<GameObject> objTarget;
    PUIIconType IconType = PUIIconType::SlimeSell;
    Ease currentCurveCoinUp = Ease::In;
    Vec3 endPos;
    float playTimer = 0;
    bool isMove = false;
};
