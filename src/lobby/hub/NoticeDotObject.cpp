/*
 * Ties a dot's visibility to one notice flag, read once at the start and again whenever
 * UserManager raises OnNoticeDot.
 */
#include "lobby/hub/NoticeDotObject.h"

#include "core/player/UserManager.h"
#include "platform/ui/Kit.h"

ui::Node NoticeDotObject::Make(NoticeDot flag) {
    return ui::Dot().With([flag](GameObject& dot) { dot.Add<NoticeDotObject>(flag); });
}

void NoticeDotObject::OnStart() {
    UserManager::Ins().OnNoticeDot.Subscribe(this, &NoticeDotObject::Refresh);
    Refresh();
}

void NoticeDotObject::Refresh() const {
    Host().SetActive(UserManager::GetNoticeDot(noticeDot));
}
