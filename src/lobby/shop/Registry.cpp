/*
 * Connects popup types to the classes that implement them, so that a caller such as ShopContent
 * can open a popup by its type alone.
 */
#include "lobby/shop/Registry.h"

#include "lobby/mail/PopupBoxMail.h"
#include "lobby/myroom/PopupBoxMyRoom.h"
#include "lobby/myroom/PopupBoxMyRoomTraining.h"
#include "lobby/myroom/PopupBoxMyRoomTrainingResult.h"
#include "lobby/myroom/PopupBoxMyRoomTrainingSelect.h"
#include "lobby/shop/PopupBoxShop.h"
#include "lobby/shop/PopupBox_ItemInformation.h"

// A type has to be registered before it is first shown, so a new popup of this area needs a line
// here.
void RegisterShopMailRoom() {
    RegisterPopup<PopupBoxShop>(PopupBoxType::PopupBoxShop);
    RegisterPopup<PopupBox_ItemInformation>(PopupBoxType::PopupBox_ItemInformation);
    RegisterPopup<PopupBoxMail>(PopupBoxType::PopupBoxMail);
    RegisterPopup<PopupBoxMyRoom>(PopupBoxType::PopupBoxMyRoom);
    RegisterPopup<PopupBoxMyRoomTraining>(PopupBoxType::PopupBoxMyRoomTraining);
    RegisterPopup<PopupBoxMyRoomTrainingSelect>(PopupBoxType::PopupBoxMyRoomTrainingSelect);
    RegisterPopup<PopupBoxMyRoomTrainingResult>(PopupBoxType::PopupBoxMyRoomTrainingResult);
}
