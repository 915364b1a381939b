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

    // Asks the manager to close this popup; a popup never destroys itself.
    void CloseSelf();
    bool IsClosed() const { return closed_; }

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
