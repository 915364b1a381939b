#include "local/identity/AccountChooser.h"

#include "local/StandIn.h"
#include "platform/base/Format.h"
#include "strings/Common.h"
#include "strings/StandIns.h"

namespace local {

AccountChooser::AccountChooser(std::string provider, Callback onChosen)
    : provider_(std::move(provider)), onChosen_(std::move(onChosen)) {}

void AccountChooser::Build() {
    const auto account = [this](const char* name, Tone tone, Sprite face) {
        return ui::Tappable({ui::Card(tone, {ui::Icon(face, 190)}, {ui::Outlined(name)}).Size(260, 310)})
            .Name(Format("bt{0}", name))
            .OnClick(this, [this, name] { Choose(name); });
    };
    StandInWindow(*this, provider_,
                  {
                      ui::Body(Str::ChooserPrompt),
                      ui::Row({
                          account("Mochi", Tone::Red, "UI/Slime/Slime_001_2"),
                          account("Pudding", Tone::Blue, "UI/Slime/Slime_002_2"),
                          account("Jelly", Tone::Gold, "UI/Slime/Slime_003_2"),
                      }),
                      StandInNote(Str::ChooserStandIn),
                      ui::Button(Str::No).Name("btCancel").Muted().OnClick(this, [this] { Choose(""); }),
                  })
        .Width(960);
}

void AccountChooser::Choose(const std::string& account) {
    Host().Destroy();
    onChosen_(account);
}

}  // namespace local
