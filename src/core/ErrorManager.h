#pragma once

#include "core/Singleton.h"

// Reports the client's own failures by their row in the table "ErrorCode".
class ErrorManager : public Singleton<ErrorManager> {
public:
    // Code 0 is no error. Closing the notice of a fatal code quits the application.
    void Show(int code);

    int GetLastError() const { return lastError_; }
    void SetLastError(int code) { lastError_ = code; }

private:
    int lastError_ = 0;
};
