/*
 * Popups are built from templates onto shared layer canvases and recorded in `activePopupboxs`,
 * oldest first. Show appends an entry, and the ways of closing all end in Close, which tells the
 * screen, drops the entry, moves the shade and destroys the object. An entry can outlive its
 * object, so the loops test `activeObject` before touching it. OnLateFrame hands the visible
 * popups to `stack_`, which arranges them and names the toasts to close.
 */
#include "core/popup/PopupBox.h"

#include "core/popup/PopupBoxBase.h"
#include "core/popup/PopupCanvas.h"
#include "core/popup/PopupStack.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/system/Resources.h"
#include "platform/ui/Kit.h"

Ref<GameObject> PopupBox::Show(PopupBoxType type, PopupParam param) {
    if (!enableShow) return nullptr;
    if (param->isAvoidDuplication && !activePopupboxs.empty() && activePopupboxs.back().type == type) {
        Log::Info("PopupBox.Show : 중복 PopupBoxNotifiObjects 뜨기 방지.!");
        return nullptr;
    }
    // Checked before the layer is looked up, so that a missing template does not leave a newly
    // made layer behind.
    if (!Resources::HasTemplate(TemplatePath(type))) {
        Log::Error("fail LoadAsset : {0}", type);
        return nullptr;
    }
    GameObject* layer = param->canvasType == PopupCanvasType::Popup_None ? nullptr : FindOrMakeLayer(param->canvasType);
    if (param->canvasType != PopupCanvasType::Popup_None && !layer) {
        Log::Error("fail LoadAsset : PopupCanvas");
        return nullptr;
    }

    GameObject& popup = *Resources::Instantiate(TemplatePath(type), layer);
    // The record must arrive before activation, as registered templates start inactive and
    // `OnStart` fills the widgets from it. The entry below then takes `param` by move.
    popup.Require<PopupBoxBase>().CopyFrom(param);
    popup.SetActive(true);
    activePopupboxs.push_back({popup, std::move(param), type});
    ShadeLayer(layer);
    Log::Info("PopupBox.Show : {0}", popup.name);
    return popup;
}

void PopupBox::Close(const Ref<GameObject>& popup) {
    if (!popup) return Log::Error("PopupBox.Close : arg popupbox is null.!");
    // The argument may be a member that a subscriber resets.
    GameObject& object = *popup;
    if (PopupBoxBase* screen = object.Get<PopupBoxBase>()) {
        // Set before the screen's own Close runs, so that a subscriber closing the same popup
        // again returns here and the outcome is reported once.
        if (std::exchange(screen->closed_, true)) return;
        Guarded([&] { screen->Close(); });
    }
    std::erase_if(activePopupboxs,
                  [&](const PopupBoxBaseActive& entry) { return entry.activeObject.Get() == &object; });
    // After the erase, so that the shade passes to the next popup that wants it, and before
    // Destroy, while the parent can still be read.
    ShadeLayer(object.Parent());
    object.SetActive(false);
    object.Destroy();
}

void PopupBox::CloseTop() {
    // The argument lies inside the entry that Close erases; Close binds the object first and does
    // not read the reference again.
    if (!activePopupboxs.empty()) Close(activePopupboxs.back().activeObject);
}

void PopupBox::AllClose() {
    // A copy, since Close erases from the list. An outcome may also take a later popup with it,
    // hence the test of `activeObject` at each turn.
    const std::vector<PopupBoxBaseActive> entries = activePopupboxs;
    for (const PopupBoxBaseActive& entry : entries) Log::Error("PopupBox.AllClose(activeName) : {0}", entry.Name());
    for (const PopupBoxBaseActive& entry : entries) {
        Log::Info("PopupBox.AllClose : {0}", entry.activeObject ? entry.Name() : "activeObject null");
        if (entry.activeObject) Close(entry.activeObject);
    }
    // Stale entries go too, and so does a popup that an outcome opened meanwhile: it stays on screen until its own
    // buttons close it or its scene goes.
    activePopupboxs.clear();
}

void PopupBox::FocosClose() {
    if (IsOpen(PopupBoxType::PopupBoxLoading)) return Log::Info("Loading Popup Active. BackKey Stop");
    // A popup that the back key may not close is passed over, to an older one that it may, unless it takes the key:
    // a result or a tool whose opener waits for it keeps the key from closing that opener under it.
    for (auto entry = activePopupboxs.rbegin(); entry != activePopupboxs.rend(); ++entry) {
        if (!entry->activeObject) continue;
        if (PopupBoxBase* screen = entry->activeObject->Get<PopupBoxBase>(); screen && screen->TakeBackKey()) return;
        // With A closable and a newer B that neither is closable nor uses the key, B is passed
        // over and A closes. The return must follow at once, because the erase in Close
        // invalidates the iterator.
        if (entry->popupBoxParam->isCloseToPopup) return Close(entry->activeObject);
    }
}

void PopupBox::AllClosePopup() {
    // Collected first, since closing popups can change the child lists being walked.
    std::vector<GameObject*> popups;
    for (const PopupCanvasType type : kLayers) {
        const GameObject* layer = GameObject::FindWithTag(EnumName(type));
        if (!layer) continue;
        std::ranges::copy_if(layer->Children(), std::back_inserter(popups),
                             [](const GameObject* child) { return Contains(child->name, "PopupBox"); });
    }
    for (GameObject* popup : popups) {
        Log::Error("PopupBox Active! name: {0}", popup->name);
        Close(popup);
    }
}

void PopupBox::SetActivePopupboxs(bool active) {
    for (const PopupBoxBaseActive& entry : std::vector(activePopupboxs)) {
        if (entry.activeObject) {
            entry.activeObject->SetActive(active);
        } else {
            Log::Error("PopupBox SetActivePopupboxs Error!!");
            Log::Error(entry.Name());
        }
    }
}

void PopupBox::OnLateFrame() {
    std::vector<std::pair<const PopupBoxBaseActive*, PopupStack::Shown>> shown;
    for (const PopupBoxBaseActive& entry : activePopupboxs) {
        if (entry.activeObject && entry.activeObject->IsActiveInTree())
            shown.push_back({&entry, {entry.activeObject.Get(), entry.type == PopupBoxType::PopupBoxNotifiObjects}});
    }
    // Stable, so popups of one layer keep their opening order: Top, Bottom 1, Bottom 2 becomes
    // Bottom 1, Bottom 2, Top.
    std::ranges::stable_sort(shown, {}, [](const auto& popup) { return int(popup.first->popupBoxParam->canvasType); });
    // The shade of a layer lies behind its topmost popup that wants one.
    for (const PopupCanvasType layer : kLayers) {
        const auto top = std::ranges::find_if(shown.rbegin(), shown.rend(), [&](const auto& popup) {
            const PopupBoxBaseParam& param = *popup.first->popupBoxParam;
            return param.canvasType == layer && (param.isNoTouch || param.isCloseToPopup);
        });
        if (top != shown.rend()) top->second.shaded = true;
    }
    std::vector<PopupStack::Shown> stack;
    for (const auto& popup : shown) stack.push_back(popup.second);
    // Closing comes last, because `shown` points into the list from which Close erases.
    for (GameObject* toast : stack_.Arrange(stack)) Close(toast);
}

bool PopupBox::IsOpen(PopupBoxType type) const {
    return Has(OpenTypes(), type);
}

std::vector<PopupBoxType> PopupBox::OpenTypes() const {
    std::vector<PopupBoxType> types;
    for (const PopupBoxBaseActive& entry : activePopupboxs) {
        if (entry.activeObject) types.push_back(entry.type);
    }
    return types;
}

GameObject* PopupBox::FindOrMakeLayer(PopupCanvasType layer) {
    const std::string tag = EnumName(layer);
    // The slot is the layer's position in `kLayers`, 1 for Popup_Middle. Popup_None is not among
    // them and would give 3, for which `at` throws, so Show filters it out beforehand.
    Ref<GameObject>& known = layers_.at(size_t(std::ranges::find(kLayers, layer) - kLayers.begin()));
    if (known && known->IsActiveInTree() && known->tag == tag) return known.Get();
    GameObject* existing = GameObject::FindWithTag(tag);
    known = existing ? existing : Resources::Instantiate("PopupBox/" + tag);
    return known.Get();
}

// The shade belongs to the topmost popup of the layer that wants one.
void PopupBox::ShadeLayer(GameObject* layer) const {
    PopupCanvas* canvas = layer ? layer->Get<PopupCanvas>() : nullptr;
    if (!canvas) return;
    for (auto entry = activePopupboxs.rbegin(); entry != activePopupboxs.rend(); ++entry) {
        const PopupBoxBaseParam& param = *entry->popupBoxParam;
        if (entry->activeObject && entry->activeObject->Parent() == layer &&
            (param.isNoTouch || param.isCloseToPopup)) {
            return canvas->ShadeBehind(*entry->activeObject, param);
        }
    }
    canvas->ClearShade();
}
