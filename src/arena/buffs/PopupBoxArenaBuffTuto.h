#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"

// One page of the buff tutorial, with its marker dot.
struct ArenaBuffTuto {
    int index = 0;
    Ref<GameObject> objPageInfo;
    Ref<GameObject> objPageOnImg;
};

// Four pages on the arena buffs, turned with two arrows. Each end hides only its own arrow.
class PopupBoxArenaBuffTuto : public PopupBoxBase {
public:
    static constexpr int kPages = 4;

    void Build() override;
    void OnStart() override { SetValue(); }

    void SetValue();
    int index() const { return _index; }

private:
    ui::Node Page(int page, const ui::Node& picture, StringId text);
    void Turn(int by);
    void OnClickClose() { CloseSelf(); }

    std::vector<ArenaBuffTuto> arenaBuffInfos;
    int _index = 0;
    WIDGET(Button, btLeft);
    WIDGET(Button, btRight);
    WIDGET(Button, btDone);
};
