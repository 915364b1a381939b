/*
 * Fills a one-button notice from its param; the button and the dialog's own close control both
 * lead to CloseSelf, so they end alike.
 */
#include "core/popup/dialogs/PopupBoxYes.h"

void PopupBoxYes::Build() {
    ui::Dialog(*this, title,
               {
                   ui::Body(desc).MinSize(0, 150),
                   ui::Button(btYes).Caption(btYesName).OnClick(this, &PopupBoxYes::CloseSelf),
               })
        .OnClose(this, &PopupBoxYes::CloseSelf);
}

void PopupBoxYes::OnStart() {
    title->SetText(param->Title);
    desc->SetText(param->Desc);
    btYesName->SetText(param->btYesName);
}
