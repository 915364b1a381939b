/*
 * Plays the boot animation and then loads the login scene. Build lays out named nodes and a clip
 * that moves them; the clip's event calls LogoAnimEnd, which runs CallLoginScene.
 */
#include "core/scenes/LogoManager.h"

#include "core/scenes/LoadManager.h"
#include "core/scenes/TitleArt.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"

void LogoManager::Build() {
    ui::Canvas(
        Host(), 0,
        {
            ui::Solid(Color::Hex(0xFFF3D6)).Fill(),
            ui::Icon("Effect/Sprite/Rays", 1300).Name("Rays").Color(Color::Hex(0xFFD84A, 0.5f)).At(Anchor::Center),
            ui::Image("UI/Title/Mascot").Name("Mascot").At(Anchor::Center, {0, -170}).Origin(Anchor::Bottom),
            TitleArt::Logo().At(Anchor::Center, {0, 150}),
        });
    // Tracks find their nodes by name, and "Logo" is set in TitleArt::Logo, so a renamed node
    // needs its tracks renamed too. The mascot lands at 0.22, just as the logo and rays begin to
    // appear, and is squashed flattest at 0.27.
    const Clip intro =
        Clip("Intro", 1.9f)
            .Track("Mascot", Property::Y, {{0, -800}, {0.22f, 0}}, Ease::In)
            .Track("Mascot", Property::ScaleY, {{0.2f, 1.15f}, {0.27f, 0.68f}, {0.37f, 1.1f}, {0.46f, 1}})
            .Track("Mascot", Property::ScaleX, {{0.2f, 0.88f}, {0.27f, 1.3f}, {0.37f, 0.94f}, {0.46f, 1}})
            .Track("Logo", Property::Scale, {{0.22f, 0}, {0.45f, 1}}, Ease::OutBack)
            .Track("Rays", Property::Alpha, {{0.22f, 0}, {0.5f, 1}})
            .Track("Rays", Property::Rotation, {{0, 0}, {1, -25}}, Ease::Linear)
            .Event(0.95f, "LogoAnimEnd");
    // The name must match the clip's event, or the login scene would not follow.
    Host().Add<Animator>(AnimatorGraph({intro})).OnEvent("LogoAnimEnd", this, &LogoManager::LogoAnimEnd);
}

Routine LogoManager::CallLoginScene() {
    co_await Seconds(0.05);
    Scenes::LoadAsync(EnumName(SceneType::Login));
}
