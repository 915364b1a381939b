#pragma once

#include "core/popup/PopupBoxBase.h"

// Stops game time while a request runs. With several open, time goes on when the last one closes: in a run at the
// speed from before the first, elsewhere at 1.
class PopupBoxLoading : public PopupBoxBase {
public:
    void Build() override;
    void OnStart() override;
    void Close() override { ReleaseTime(); }
    void OnDestroy() override { ReleaseTime(); }
    void OnClose() { CloseSelf(); }

private:
    void ReleaseTime();

    float gameSpeed = 1;
};
