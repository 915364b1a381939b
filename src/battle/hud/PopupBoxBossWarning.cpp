/*
 * Builds the boss banner, a band across the screen with a message between two emblems, and the
 * clip of 1.5 seconds that sweeps it in and out.
 */
#include "battle/hud/PopupBoxBossWarning.h"

#include "platform/animation/Animator.h"
#include "strings/Field.h"

void PopupBoxBossWarning::Build() {
    using enum Property;
    // A function, because each side of the message needs an emblem object of its own.
    const auto emblem = [] {
        return ui::Image("InGamePrefab/Boss/BannerEmblem").With([](GameObject& object) {
            Motion::Pulse(object, 0.08f, 0.5f);
        });
    };
    ui::FullScreen(*this, {ui::Image("InGamePrefab/Boss/Banner").Stretch().Name("Band").Height(320).FillX(),
                           ui::Row({emblem(),
                                    ui::Column({ui::Outlined(Str::FieldBossWarning).FontSize(110).Color(Palette::Gold),
                                                ui::Outlined(Str::FieldBossComing).FontSize(42)})
                                        .Gap(-14),
                                    emblem()})
                               .Name("Message")
                               .Gap(60)});
    // The tracks find their objects by the names "Band" and "Message" given above. The band is
    // open after 0.18 seconds and the message in place after 0.27; the message starts to leave at
    // 1.275, just before the band closes from 1.35.
    const AnimatorGraph sweep({Clip("Sweep", 1.5f)
                                   .Track("Band", ScaleY, {{0, 0}, {0.12f, 1}, {0.9f, 1}, {1, 0}})
                                   .Track("Message", X, {{0, 1400}, {0.18f, 0}, {0.85f, 0}, {1, -1400}})});
    Host().Add<Animator>(sweep).realTime = true;
}
