/*
 * Popup screens close themselves through the manager, and their templates are registered here.
 */
#include "core/popup/PopupBoxBase.h"

#include "core/popup/PopupBox.h"
#include "platform/system/Resources.h"

void PopupBoxBase::CloseSelf() {
    PopupBox::Ins().Close(Host());
}

bool PopupBoxBase::HideIfShown(Component& panel) {
    if (!panel.Host().IsActive()) return false;
    panel.Host().SetActive(false);
    return true;
}

void RegisterPopupTemplate(PopupBoxType type, PopupBoxBase& (*add)(GameObject&)) {
    Resources::Register(PopupBox::TemplatePath(type), [add](GameObject& object) {
        // Inactive from the start, so that Show can hand over the record first.
        object.SetActive(false);
        add(object).Build();
    });
}
