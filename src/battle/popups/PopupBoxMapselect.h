#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "records/InfiniteMode.h"

struct SelectInfinityMap {
    PInfinityMap infinitymap = PInfinityMap::Normal;
    Ref<Button> btInfinityMap;
    // The cover of a map that the player does not own.
    Ref<GameObject> objDontHaveMap;
    Ref<GameObject> objSelectMap;
};

// Chooses the map of the next run and whether it has the kick start. The map is remembered for each account.
class PopupBoxMapselect : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;

private:
    ui::Node MapCard(PInfinityMap map, StringId name, Tone tone);
    ui::Node KickStartOption();

    void SelectMap(PInfinityMap map);
    void OnClickConfirm();
    void OnClickClose();
    void OnClickDetailInfo(int mapID);
    void OnClickDisableMap();
    void OnClickKickStartInfo();

    WIDGET(Button, btYes);
    WIDGET(Button, btNo);
    WIDGET(Toggle, tgKickStart);
    WIDGET(GameObject, txKickStartLocked);
    std::vector<SelectInfinityMap> infinityMapList;
};
