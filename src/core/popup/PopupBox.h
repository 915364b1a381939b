#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/popup/PopupBoxBaseParam.h"
#include "core/popup/PopupStack.h"

// Opens popups on their layers and tracks them until they are closed.
class PopupBox : public Singleton<PopupBox> {
public:
    static constexpr std::array kLayers{PopupCanvasType::Popup_Bottom, PopupCanvasType::Popup_Middle,
                                        PopupCanvasType::Popup_Top};
    static std::string TemplatePath(PopupBoxType type) { return "PopupBox/Prefab/" + EnumName(type); }

    // Unset when nothing was opened. The reference tests false from the frame after the popup has closed.
    Ref<GameObject> Show(PopupBoxType type, PopupParam param = MakeParam());
    void Close(const Ref<GameObject>& popup);
    // What a tap outside does.
    void CloseTop();
    void AllClose();
    // What the back key does: closes the topmost popup that allows it, unless a loading popup is open.
    void FocosClose();
    // Closes whatever lies on the layers, tracked or not.
    void AllClosePopup();
    void SetActivePopupboxs(bool active);

    int GetActivePopupboxCount() const { return int(activePopupboxs.size()); }
    int GetPopupCount() const { return GetActivePopupboxCount(); }
    bool IsOpen(PopupBoxType type) const;
    // The types of the open popups, oldest first.
    std::vector<PopupBoxType> OpenTypes() const;

    bool enableShow = true;

protected:
    void OnLateFrame() override;

private:
    // An entry outlives its object when a scene changes without `AllClose`.
    struct PopupBoxBaseActive {
        Ref<GameObject> activeObject;
        PopupParam popupBoxParam;
        PopupBoxType type;

        std::string Name() const { return EnumName(type) + "(Clone)"; }
    };

    GameObject* FindOrMakeLayer(PopupCanvasType layer);
    void ShadeLayer(GameObject* layer) const;

    std::vector<PopupBoxBaseActive> activePopupboxs;
    // The layer found last for each type, so that showing a popup need not search the whole scene.
    std::array<Ref<GameObject>, kLayers.size()> layers_;
    PopupStack stack_;
};
