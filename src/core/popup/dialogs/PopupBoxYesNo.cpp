/*
 * Asks a question with two buttons that both close the popup; `clickYes` remembers which one it
 * was, and Close publishes on one of the two subjects accordingly.
 */
#include "core/popup/dialogs/PopupBoxYesNo.h"

void PopupBoxYesNo::Build() {
    ui::Dialog(*this, title,
               {
                   icon_ ? ui::Icon(icon_, 150) : ui::Icon(icon_).Hidden(),
                   ui::Body(desc).MinSize(0, 150),
                   ui::Row({
                               ui::Button(btNo).Caption(txNoName).Muted().OnClick(this, &PopupBoxYesNo::CloseSelf),
                               ui::Button(btYes).Caption(txYesName).OnClick(this, &PopupBoxYesNo::OnClickYes),
                           })
                       .Gap(36),
               });
}

void PopupBoxYesNo::OnStart() {
    title->SetText(param->Title);
    desc->SetText(param->Desc);
    txYesName->SetText(param->btYesName);
    txNoName->SetText(param->btNoName);
}

void PopupBoxYesNo::Close() {
    (clickYes ? param->subjectYes : param->subjectNo).Publish(0);
}

void PopupBoxYesNo::OnClickYes() {
    // Must be set before CloseSelf, since Close picks the subject by this flag and would otherwise
    // report a No.
    clickYes = true;
    CloseSelf();
}
