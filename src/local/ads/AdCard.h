#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/Node.h"
#include "platform/ui/Slider.h"

namespace local {

// What plays in place of an advertisement: a card that covers the game for a few seconds and can be skipped.
class AdCard : public Component {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void()> clicked;
        // Hears whether the card ran to its end.
        std::function<void(bool)> closed;
    };

    static void Play(Events events);

    explicit AdCard(Events events) : events_(std::move(events)) {}
    void Build();
    void OnStart() override;

private:
    void ShowProgress(float progress);
    void Close(bool watched);

    Events events_;
    WIDGET(Slider, adProgress);
    WIDGET(Label, txAdSeconds);
    WIDGET(Button, btSkipAd);
};

}  // namespace local
