/*
 * Lays three pictures over one another and switches them to show the room's state.
 */
#include "battle/mine/MineSlimeRoom.h"

#include "battle/slimes/SlimeArt.h"
#include "platform/animation/Motion.h"

void MineSlimeRoom::Build() {
    imgNoneSlime = AddSprite(Host(), "imgNoneSlime", "InGamePrefab/Mine/RoomOpen", {}, 1);
    imgLock = AddSprite(Host(), "imgLock", "InGamePrefab/Mine/RoomLocked", {}, 1);
    imgSlime = AddSprite(Host(), "imgSlime", {}, {0, -0.04f}, 2);
    imgSlime->Host().localScale = Vec3::All(0.42f);
    Motion::Squish(imgSlime->Host());
}

void MineSlimeRoom::OnRoomActive(bool isOpen) {
    imgLock->Host().SetActive(!isOpen);
    imgNoneSlime->Host().SetActive(isOpen);
    // A worker already in stays visible whatever isOpen says.
    if (!isSlimeIn) imgSlime->Host().SetActive(false);
}

void MineSlimeRoom::OnSetSlimeSprite(PSlimeProperty kind) {
    isSlimeIn = true;
    imgSlime->Host().SetActive(true);
    // Without a portrait the previous sprite stays. Nothing in this class resets isSlimeIn, so a
    // worker stays in.
    if (const Sprite portrait = SlimePortrait(kind, 1)) imgSlime->sprite = portrait;
}
