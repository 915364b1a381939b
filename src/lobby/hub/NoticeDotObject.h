#pragma once

#include "platform/ui/Node.h"
#include "records/Inventory.h"

// A red dot that shows while one of the player's notice flags is set.
class NoticeDotObject : public Component {
public:
    // Pins itself to the top right corner of its parent.
    static ui::Node Make(NoticeDot flag);

    explicit NoticeDotObject(NoticeDot flag) : noticeDot(flag) {}
    void OnStart() override;

private:
    void Refresh() const;

    NoticeDot noticeDot;
};
