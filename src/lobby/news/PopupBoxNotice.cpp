/*
 * Shows the title news as a list of rows beside the article of the selected one. OnStart requests
 * the news and ShowNews builds the rows from the answer, then selects the first. Each selection
 * runs OnClickNotice, which fills the headline, text and link buttons that Build prepared once.
 * Close stores the state of the "not today" box as a date, which OnStart compares with the current
 * day.
 */
#include "lobby/news/PopupBoxNotice.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Strings.h"
#include "platform/system/Application.h"
#include "records/News.h"
#include "strings/Lobby.h"

namespace {

constexpr int kLinkCount = 5;

// A body that is not valid JSON gives no value instead of an exception. OnClickNotice then uses an
// empty body, so the notice still opens with its title.
std::optional<PNewsBodyData> ParseBody(const TitleNewsItem& item) {
    try {
        return FromJsonText<PNewsBodyData>(item.Body);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void PopupBoxNotice::Build() {
    const ui::Node article = ui::Column({
        ui::Row(
            {ui::Icon("UI/Icon/Notice", 84), ui::Label(txHeadline).FontSize(44).Color(Palette::Accent).Left().Grow()})
            .FillX(),
        ui::Divider(),
        ui::Body(txBody).FontSize(32).Left().FillX(),
    });
    for (int i = 0; i < kLinkCount; ++i) article.Add(BuildLink());

    ui::Dialog(*this, Str::NewsBoardTitle,
               {
                   ui::Row({
                               ui::Inset({ui::Scroll(ui::Column({}).Gap(10).Bind(transNoticeList))})
                                   .Width(520)
                                   .FillY()
                                   .Add(ui::Body(txEmpty, Str::NewsBoardEmpty).Muted().Overlay().Hidden()),
                               ui::Tile({ui::Scroll(article.Padding(20, 12)).Bind(bodyScroll)}).Fill(),
                           })
                       .Fill(),
                   ui::Checkbox(togTodayBan, Str::NewsBoardNotToday).AlignSelf(Anchor::Left),
               })
        .MaxWidth(1600)
        .Size(1600, 900)
        .OnClose(this, &PopupBoxNotice::OnClickClose);
}

ui::Node PopupBoxNotice::BuildLink() {
    const ui::ButtonNode button = ui::Button("").Name("btLink").Small().Tone(Tone::Blue).Icon("UI/Icon/Link", 44);
    // The handler below captures its own copy of this Ref, because txLinks grows with each link
    // and a reference into it could dangle.
    const Ref<Label> txLink = txLinks.emplace_back(button.Get().caption);
    return button.FontSize(26).FillX().Hidden().OnClick(this, [txLink] { OnClickLink(*txLink); });
}

void PopupBoxNotice::OnStart() {
    UserManager& user = UserManager::Ins();
    user.isNoticeFirst = true;
    togTodayBan->SetOn(user.noticeTodayBan().Date() == user.nowTime().Date());
    PlayFabManager::Ins().OnReadTitleNews.Subscribe(this, &PopupBoxNotice::ShowNews);
    PlayFabManager::Ins().ReadTitleNews();
    user.LoadingSetActive(true);
}

void PopupBoxNotice::Close() {
    // A ticked box stores today and a cleared one yesterday. Closed on day 10, that is 10 or 9,
    // and only 10 matches when the popup opens again that day.
    UserManager::SetNoticeTodayBan(UserManager::Ins().nowTime().AddDays(togTodayBan->IsOn() ? 0 : -1));
}

void PopupBoxNotice::ShowNews(const std::vector<TitleNewsItem>& news) {
    // Every answer replaces the rows, so a repeated read does not list the news twice.
    for (const Ref<UINoticeList>& row : std::exchange(rows_, {})) row->Host().Destroy();
    for (const TitleNewsItem& item : news) {
        ui::View<UINoticeList>().Name("UINoticeList").Into(*transNoticeList).Bind(rows_.emplace_back());
        rows_.back()->InitData(item, Bind(this, &PopupBoxNotice::OnClickNotice));
    }
    UserManager::Ins().LoadingSetActive(false);
    txEmpty->Host().SetActive(news.empty());
    // The first row is selected only after all rows exist, as OnClickNotice goes through the whole
    // list to mark them. An empty list has no front row to select.
    if (!news.empty()) rows_.front()->OnClickSelect();
}

void PopupBoxNotice::OnClickNotice(const TitleNewsItem& item, const Button& btSelect) {
    for (const Ref<UINoticeList>& row : rows_) row->MarkIfItHas(btSelect);
    txHeadline->SetText(item.Title);

    const PNewsBodyData body = ParseBody(item).value_or(PNewsBodyData());
    const std::vector<std::string> links = body.Links();
    // Links beyond the five prepared buttons are dropped.
    for (int i = 0; i < std::min(Count(links), Count(txLinks)); ++i) {
        // Only an address that opens gets a button, so a link of another scheme shows nothing that does nothing.
        const std::string link(Trim(links[i]));
        txLinks[i]->SetText(link);
        txLinks[i]->Host().Parent()->SetActive(IsWebAddress(link));
    }
    // The contents may carry a line break as the two characters backslash and n, which become a
    // real one here.
    txBody->SetText(ReplaceAll(body.contents, "\\n", "\n"));
    // Without this a new article would open at the scroll position of the last one.
    bodyScroll->SetOffset(0);
}

// The address is read from the caption at the tap, so one handler serves whichever notice is
// shown.
void PopupBoxNotice::OnClickLink(const Label& txLink) {
    if (IsWebAddress(txLink.GetText())) Application::OpenUrl(txLink.GetText());
}
