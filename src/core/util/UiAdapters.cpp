/*
 * Gathers small components that each adjust or trigger another part of the interface at start, on
 * a frame or on being enabled.
 */
#include "core/util/UiAdapters.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

void CanvasScaleMatch::OnStart() {
    Canvas* canvas = Host().Get<Canvas>();
    if (!canvas) return;
    const Vec2 screen = Screen::Size();
    Log::Info("ScreenMatch: {0}x{1}", screen.x, screen.y);
    // A screen of 2400 by 1080 passes, as 2400 >= 2160, and gets 1; one of 1920 by 1080 gets 0.
    canvas->matchWidthOrHeight = screen.x >= 2 * screen.y ? 1 : 0;
}

void ContentTextSizeSet::OnFrame() {
    // Comparing first means the style is opened for editing only when the size has changed.
    if (content->Style().size != myRectTransform->Size()) content->Edit().size = myRectTransform->Size();
}

void UIAnimationController::OnStart() {
    if (Button* button = Host().Get<Button>()) {
        button->onClick.Subscribe(this, [this] { Host().Require<Animator>().Play(strAnimationName); });
    }
}

void ReflashLayOut::OnEnable() {
    for (const Ref<Box>& box : transReflashs) {
        if (box && box->Host().IsActive()) box->LayOutNow();
    }
}
