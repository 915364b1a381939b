#pragma once

#include <vector>

#include "battle/slimes/SlimeObject.h"
#include "battle/slimes/SlimeRecords.h"
#include "platform/scene/GameObject.h"

class InfiniteModeManager;
class MonsterObject;
class TileBuild;

// A slime on the field: it shoots what comes into range, and the player drags it to move, merge, sell or employ it.
class TowerObject : public Component {
public:
    // Also sets a merge's result up anew. Without a kind or a table row the tower destroys itself and frees its tile.
    void Init(int slimeUID, int level, PRandomSlimeType randomSlimeType);
    // Applies the upgrades of the slime's colour.
    void InitSlimeInfo();
    // In percent; 1 or less adds nothing.
    static float StakingBonusAttack();

    const NGSlimeInfo& slimeInfo() const { return slimeInfo_; }
    void slimeInfoKill(int64_t killCount);
    // Null once the slime has left for the sell area or the mine.
    TileBuild* Tile() const;
    // Frees the tile and destroys the tower.
    void Consume();
    void MoveTo(TileBuild& tile);
    void SetTouchable(bool touchable);

    // Ends a drag and any open merge, and puts the slime back on its tile.
    void OnPostionReset();
    // Back to the middle of its tile, shooting and touchable.
    void Settle();
    // The drop on an occupied tile. True when it opens or completes a merge.
    bool _OnSlimeMerge(TileBuild& tile);
    void OnSlimeMergeReset();
    void OnMergeNone();
    void OnResetMergeNone();
    void OnDarkImage(bool isOn);

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnFixedStep() override;

    Ref<SlimeObject> slimeObject;
    // In the order in which they came into range.
    std::vector<Ref<MonsterObject>> targetMonster;
    bool isAttack = false;
    // Excluded from the open merge.
    bool isNoneMerge = false;
    // False locks the slime against the pointer.
    bool isMouseDown = true;

private:
    void Fail(int errorCode);
    void Dress();
    // A lifted slime floats above the others and holds its fire.
    void SetLifted(bool lifted);

    void DropOnTile(TileBuild& tile);
    void DropOnSellArea(GameObject& area);
    void DropOnMine(GameObject& mine);
    void RefuseDrop();
    void GoBack();
    void LeaveFor(GameObject& place);

    void UpdateTargets();
    bool MayShoot() const;
    void _OnShotMonster();
    void _OnSkillMonster();
    void _BulletCreate(MonsterObject& monster);
    void _SkillBulletCreate(MonsterObject& monster);
    template <class Bullet, class Payload>
    void Fire(MonsterObject& monster, bool isSkill, Payload (*payloadOf)(const NGSlimeInfo&));

    NGSlimeInfo slimeInfo_;
    Ref<InfiniteModeManager> gameManager;
    Ref<GameObject> objStar;
    // Where the slime was pressed; a refused drop returns it there.
    Vec3 defaultposition;
    bool isHeld_ = false;
    bool isShoting = false;
    bool isSkilling = false;
};
