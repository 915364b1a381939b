#pragma once

#include <vector>

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/base/Subject.h"

class InfiniteModeManager;
class TowerObject;

struct PopupBoxPauseParam : PopupBoxBaseParam {
    // Fires once, however the popup is closed.
    Subject<bool> subjectReturn;
};

struct PopupBoxGameOverParam : PopupBoxBaseParam {
    Ref<InfiniteModeManager> infinitemode;
};

struct PopupBoxReviveParam : PopupBoxBaseParam {};

struct PopupBoxSlimeProbabilityParam : PopupBoxBaseParam {
    // Shows the map `selectMapNum` in place of the selected one.
    bool mapSelectCheck = false;
    int selectMapNum = 0;
    // Fires once, however the popup is closed.
    Subject<bool> subjectReturn;
};

struct PopupBoxMySlimeParam : PopupBoxBaseParam {
    std::vector<Ref<TowerObject>> spawnTowers;
};
