#pragma once

#include "core/popup/PopupBoxBaseParam.h"
#include "platform/ui/Kit.h"

// The base of every popup screen. `Build` declares the layout, `CopyFrom` hands over the record, and `OnStart` fills
// the widgets from it.
class PopupBoxBase : public Component {
public:
    virtual void Build() = 0;
    virtual void CopyFrom(const PopupParam& /*record*/) {}
    // The manager calls this once, first thing on every way of closing. Outcomes are reported from here.
    virtual void Close() {}
    // The back key, before the manager closes this popup or passes over it: true when the popup has used the key
    // itself, to close a panel over its content, to let a draw or an effect that is under way finish, or to keep the
    // screen that waits for its outcome from closing under it.
    virtual bool TakeBackKey() { return false; }

    // Asks the manager to close this popup; a popup never destroys itself.
    void CloseSelf();
    bool IsClosed() const { return closed_; }

protected:
    // For `TakeBackKey`: hides the panel if it shows.
    static bool HideIfShown(Component& panel);

private:
    friend class PopupBox;

    bool closed_ = false;
};

// A popup that keeps its record. Opened with a record of another type, it sees the defaults.
template <class Param>
class PopupWith : public PopupBoxBase {
public:
    void CopyFrom(const PopupParam& record) override {
        if (auto own = std::dynamic_pointer_cast<Param>(record)) param = std::move(own);
    }

protected:
    std::shared_ptr<Param> param = std::make_shared<Param>();
};

void RegisterPopupTemplate(PopupBoxType type, PopupBoxBase& (*add)(GameObject&));

template <class Popup>
void RegisterPopup(PopupBoxType type) {
    RegisterPopupTemplate(type, [](GameObject& object) -> PopupBoxBase& { return object.Add<Popup>(); });
}
