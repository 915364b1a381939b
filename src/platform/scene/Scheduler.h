#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

// Runs routines and deferred calls. Game code reaches it through `Component`.
namespace Scheduler {

// Runs the routine up to its first wait. It ends with its owner or, when `lease` is given, with that too.
Task Start(Object* owner, Routine routine, Object* lease = nullptr);

// Calls on the next frame, whatever the time scale. This is how services answer.
void Post(std::function<void()> call);

void RunFrame();
void RunEndOfFrame();
void Clear();

}  // namespace Scheduler
