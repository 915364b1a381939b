/*
 * Builds a panel and its toggle button on a canvas of their own, and while the panel is open
 * refills its label when the log's line count has changed.
 */
#include "platform/ui/DebugConsole.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/text/Markup.h"

namespace {

constexpr int kConsoleOrder = 1000;
constexpr size_t kShownLines = 40;
constexpr size_t kShownCharacters = 140;

}  // namespace

void DebugConsole::Build() {
    Host().KeepAcrossScenes();
    ui::Canvas(
        Host(), kConsoleOrder,
        {
            ui::DarkPanel(
                {ui::Scroll(ui::Column({ui::Label(txConsole).FontSize(22).Color(Palette::White).Wrap().Left().FillX()}))
                     .Bind(consoleScroll)})
                .Bind(consolePanel)
                .Size(1700, 640)
                .At(Anchor::BottomLeft, {30, -40})
                .Hidden(),
            ui::Tappable({ui::Icon("UI/Kit/Console", 30)})
                .Bind(btConsole)
                .Size(34)
                .At(Anchor::BottomLeft)
                .Tint(Color().WithAlpha(0.55f))
                .OnClick(this, [this] { consolePanel->SetActive(!consolePanel->IsActive()); }),
        });
}

void DebugConsole::OnFrame() {
    // The count is not touched while the panel is hidden, so lines logged meanwhile still show
    // once it opens.
    if (!consolePanel->IsActive() || std::exchange(shownLineCount_, Log::LineCount()) == Log::LineCount()) return;
    const std::vector<Log::Line>& lines = Log::Recent();
    std::vector<std::string> shown;
    // With 100 lines this starts at 60, with 10 at 0; the min keeps the unsigned difference from
    // wrapping.
    for (size_t i = lines.size() - std::min(lines.size(), kShownLines); i < lines.size(); ++i) {
        // Cutting comes before escaping, and on decoded characters, so neither an escape nor a
        // UTF-8 sequence is split.
        const std::string text = Markup::Escape(EncodeUtf8(DecodeUtf8(lines[i].text).substr(0, kShownCharacters)));
        shown.push_back(lines[i].level == Log::Level::Info ? text : "<color=#FF7A7A>" + text + "</color>");
    }
    txConsole->SetText(Join(shown, "\n"));
    consoleScroll->SetNormalizedPosition({0, 0});
}
