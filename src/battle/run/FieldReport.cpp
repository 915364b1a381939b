/*
 * Turns the current state of the field into one plain text, section by section: gold, monster
 * count, the run's slimes, the tiles with what sits on them, and the slimes waiting in a merge.
 * The helpers return finished lines and FieldReport joins them in that order. It only reads the
 * state, and it writes down a null slime reference instead of skipping it, so a lost slime shows
 * up in the text.
 */
#include "battle/run/FieldReport.h"

#include "battle/field/FieldMap.h"
#include "battle/slimes/TowerObject.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/physics/Physics.h"

namespace {

std::string SlimeLine(const TowerObject& tower) {
    const NGSlimeInfo& info = tower.slimeInfo();
    return Format("ID: {0} // UID: {1} // Level: {2}\n", info.SlimeID, info.SlimeUID, info.Level);
}

std::string ColliderLine(const GameObject& object) {
    const Collider* collider = object.Get<Collider>();
    return collider ? Format("collider: {0}\n", collider->IsEnabled() ? "On" : "Off") : "";
}

std::string TileLines(const GameObject& tile) {
    if (tile.tag != FieldTag::Tile) return "Tile이 아님.\n";
    const std::vector<GameObject*>& children = tile.Children();
    std::string text = ColliderLine(tile) + Format("Child 개수: {0}\n", Count(children));
    // Slimes are looked for among the direct children only; one nested deeper would appear neither
    // here nor in the list of names below.
    for (const GameObject* child : children) {
        if (const auto* tower = child->Get<TowerObject>()) {
            text += Format("붙어 있는 슬라임 UID: {0}\n", tower->slimeInfo().SlimeUID);
        }
    }
    for (int i = 0; i < Count(children); ++i) text += Format("Child num: {0} // 이름: {1}\n", i, children[i]->name);
    return text;
}

}  // namespace

std::string FieldReport(const NGInGameData& run, int monsterCount, const GameObject& tileParent,
                        const std::vector<Ref<TowerObject>>& mergeSlimes) {
    std::string text = "== 현 상황 로깅 ==\n";
    text += Format("현재 골드: {0}\n================\n", run.Gold());
    text += Format("현재 몬스터 수: {0}\n================\n", monsterCount);
    text += Format("슬라임 총 개수: {0}\n================\n\n", Count(run.towerObjects));
    for (int number = 0; const Ref<TowerObject>& tower : run.towerObjects) {
        text += Format("==== {0}번 슬라임 ===\n", ++number) + (tower ? SlimeLine(*tower) : "null tower.\n");
    }
    text += "===============\n\n";
    // Tiles are numbered from 0, while the slimes above and below count from 1. A child without
    // the tile tag takes a number too, so the number is the child's index under the parent.
    for (int number = 0; const GameObject* tile : tileParent.Children()) {
        text += Format("==== {0}번 타일 ===\n", number++) + TileLines(*tile);
    }
    text += "==============\n\n== 합성시도중인 슬라임 ==\n";
    text += Format("합성 시도중인 슬라임 총 개수: {0}\n\n", Count(mergeSlimes));
    for (int number = 0; const Ref<TowerObject>& tower : mergeSlimes) {
        text += Format("==== {0}번 합성 슬라임 ===\n", ++number);
        text += tower ? SlimeLine(*tower) + ColliderLine(tower->Host()) : "==== slime null ===\n";
    }
    return text;
}
