#pragma once

#include <vector>

#include "battle/icons/UIIconAnimation.h"
#include "battle/mine/MineRules.h"
#include "battle/mine/MineSlimeRoom.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/TextMesh.h"
#include "platform/ui/Node.h"

class InfiniteModeManager;
struct NGSlimeInfo;

// A working slime's figure, with the gold piles that it carries, from small to large.
struct MineSlimeObject {
    Ref<GameObject> objSlime;
    std::vector<Ref<GameObject>> objSlimeGolds;
};

// The mine beside the field. Level-1 slimes that are dropped on it earn gold at every pause between rounds, and now
// and then bring up Darazadezu. It also holds the run's lives.
class MineManager : public Component {
public:
    explicit MineManager(InfiniteModeManager& controller);

    // Makes the panel at the right of the map, with its drop area, which is tagged "MineTile".
    void Build();
    void OnStart() override;

    // Opens the rooms that are due.
    void OnMineReflash();
    // False when the slime is above level 1 or no room is free.
    bool OnInputSlime(const NGSlimeInfo& slimeInfo);
    int GetMiningCount() const;
    void OnGoldImageReflash();
    void OnMineGold();

    void mineUpgradeReflash();
    void OnClickMineLevel();

    // A find counts once the first worker has dug it up. One that comes while another is on its way is dropped.
    Routine OnOriGetAnim(int oriCount, float waitTime);
    void OnMineOriAnim();
    void OnGameOver();

    int Life = 0;
    Ref<GameObject> popupBoxMineOpenParam;

private:
    // The first worker reaches the vein when its local x is this large.
    static constexpr float kVeinMark = 1.15f;

    void BuildShaft();
    void BuildRooms();
    void BuildIncome();
    const MiningReward* IncomeRow() const;
    void ShowIncome(const MiningReward& income);
    void ShowTitle();
    void SeatSlime(PSlimeProperty kind);
    void HideWorkers();
    bool SendIcons(PUIIconType type, GameObject& counter) const;
    Routine DigUp(int oriCount);

    Ref<InfiniteModeManager> gameManager;
    Ref<TextMesh> txTitle;
    std::vector<Ref<MineSlimeRoom>> mineSlimeRoom;
    std::vector<MineSlimeObject> MineSlimeObjects;
    std::vector<Ref<GameObject>> objGolds;
    Ref<GameObject> objInSlime;
    Ref<SpriteRenderer> imgInSlime;
    Ref<Animator> imgAnimLock;
    Ref<GameObject> imgMineGold;
    Ref<TextMesh> txMineGold;
    Ref<Button> btUpgrade;
    Ref<Label> txbtUpgrade;
    Ref<Animator> animDarazadezuSlimes;
    Ref<GameObject> objMineBoost;

    std::vector<OpenRoom> slimeRooms;
    int mineRoomSlimeIndex = 0;
    bool isOriAnim = false;
};
