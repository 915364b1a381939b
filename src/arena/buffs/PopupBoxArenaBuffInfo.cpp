/*
 * Lays out a dialog of three icon-and-text rows about the arena buffs. The content is fixed, so
 * nothing has to be filled in after Build.
 */
#include "arena/buffs/PopupBoxArenaBuffInfo.h"

#include "economy/slime/SlimeLook.h"
#include "strings/ArenaParty.h"

namespace {

// The text grows to take the width that the icon leaves, which keeps the rows aligned.
ui::Node Fact(Sprite icon, StringId text) {
    return ui::Tile({ui::Row({ui::Icon(icon, 84), ui::Body(text).Left().Grow()}).Gap(22).FillX()}).FillX();
}

}  // namespace

void PopupBoxArenaBuffInfo::Build() {
    ui::Dialog(*this, Str::ArenaBuffInfoTitle,
               {
                   Fact("UI/Icon/Attack", Str::ArenaBuffInfoStats),
                   Fact(SlimeLook::ClassBadge(0), Str::ArenaBuffInfoBonus),
                   Fact("UI/Icon/Shield", Str::ArenaBuffInfoSum),
               })
        .Size(1200, 720)
        .Gap(16)
        .OnClose(this, &PopupBoxArenaBuffInfo::OnCliClose);
}
