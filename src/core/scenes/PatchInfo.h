#pragma once

#include "platform/ui/Node.h"
#include "records/Account.h"

// Lies in the start-up scenes: shows the version and applies the build's patch type.
class PatchInfo : public Component {
public:
    explicit PatchInfo(EPatchType type) : patchType(type) {}

    void Build();
    // At creation, so that the title is chosen before any scene starts to sign in.
    void OnCreate() override;

private:
    EPatchType patchType;
    WIDGET(Label, txVersion);
};
