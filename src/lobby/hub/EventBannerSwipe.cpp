/*
 * Builds a strip of three tappable banners with a mark under each, and moves it by timer, tap or
 * swipe. These inputs meet in btnNumber: each of them chooses the current banner, and OnFrame then
 * eases the strip to that banner's entry in pos, frame by frame. While the pointer is held,
 * clickCheck stops both the timer's move and the easing, so the strip can follow the finger. Build
 * has to run before OnStart, which subscribes to the buttons that Build has bound.
 */
#include "lobby/hub/EventBannerSwipe.h"

#include <array>

#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/ui/Kit.h"
#include "strings/Lobby.h"

namespace {

constexpr Vec2 kBannerSize{540, 210};
constexpr float kSecondsPerBanner = 5;
constexpr float kEasePerFrame = 0.2f;
// A swipe counts from this share of the way to the next banner.
constexpr float kSwipeShare = 1.f / 7;

struct BannerLook {
    EventBanner banner;
    const char* picture;
    StringId title;
    StringId teaser;
};

// The rows must stand in the order of the enum's values: pos and the marks are filled in this
// order but read with btnNumber, which is such a value. With three rows the stops are 0, 0.5 and
// 1; a single row would make the divisor of kStopDistance zero.
constexpr std::array<BannerLook, 3> kBanners{{
    {EventBanner::ExpeditionBanner, "Lobby/BannerExpedition", Str::HubExpedition, Str::HubExpeditionTeaser},
    {EventBanner::NFTBanner, "Lobby/BannerNft", Str::HubMarket, Str::HubMarketTeaser},
    {EventBanner::RouletteBanner, "Lobby/BannerRoulette", Str::HubRoulette, Str::HubRouletteTeaser},
}};
constexpr float kStopDistance = 1.f / (kBanners.size() - 1);

ui::Node MakeBanner(const BannerLook& look) {
    const ui::Node caption = ui::Column(
        {ui::Outlined(look.title).Color(Palette::Gold).FillX(), ui::Outlined(look.teaser).FontSize(26).Wrap().FillX()});
    return ui::Tappable({ui::Image(look.picture).Overlay(), caption.Width(230).Gap(2).At(Anchor::Left, {26, -4})})
        .Still()
        .Name(EnumName(look.banner))
        .Size(kBannerSize.x, kBannerSize.y);
}

}  // namespace

void EventBannerSwipe::Build() {
    ui::Nodes banners;
    ui::Nodes marks;
    for (const BannerLook& look : kBanners) {
        // Bind fills btBanner at once, which matters because the next emplace_back can move the
        // entries.
        banners.push_back(MakeBanner(look).Bind(eventBannerList.emplace_back(PEventBanner{look.banner}).btBanner));
        const ui::Node lit = ui::Image("UI/Kit/Round").Color(Palette::Gold).Overlay().Margin(4);
        marks.push_back(ui::Image("UI/Kit/Round").Color(Palette::Ink).Size(34, 20).Add(lit));
        objBannerImageList.emplace_back(lit.object);
        pos.push_back(kStopDistance * float(look.banner));
    }
    const ui::Node strip = ui::HorizontalScroll(ui::Row(banners).Gap(24)).Bind(scrollbar);
    scrollbar->thumb = nullptr;
    ui::Content(*this,
                ui::Column({ui::Stack({strip}).Size(kBannerSize.x, kBannerSize.y), ui::Row(marks).Gap(8)}).Gap(6));
}

void EventBannerSwipe::OnStart() {
    for (const PEventBanner& entry : eventBannerList) {
        entry.btBanner->onClick.Subscribe(this, [this, banner = entry.eventBanner] {
            bannerTime = 0;
            OnClickBannerMove(banner);
            onBannerClick.Publish(banner);
        });
    }
    // Also sets the marks for the first time: Build leaves all three lit.
    OnClickBannerMove(EventBanner::ExpeditionBanner);
}

void EventBannerSwipe::OnFrame() {
    bannerTime += Time::Delta();
    if (bannerTime > kSecondsPerBanner && !clickCheck) {
        bannerTime = 0;
        // After the last banner the remainder brings it back to the first: (2 + 1) % 3 is 0.
        OnClickBannerMove(EventBanner((btnNumber + 1) % Count(pos)));
    }
    FollowPointer();
    if (clickCheck) return;
    scroll_pos = pos.at(btnNumber);
    EaseTowards(scroll_pos, kEasePerFrame);
}

void EventBannerSwipe::FollowPointer() {
    if (Input::PointerPressed()) {
        bannerTime = 0;
        clickCheck = true;
        valueAtPress_ = ScrollValue();
    }
    if (!Input::PointerReleased()) return;
    bannerTime = 0;
    scroll_pos = ScrollValue();
    // A tap while the carousel is between two banners is no swipe.
    if (std::exchange(clickCheck, false) && scroll_pos != valueAtPress_) SetSliderVale(kStopDistance);
}

void EventBannerSwipe::OnClickBannerMove(EventBanner banner) {
    btnNumber = int(banner);
    scroll_pos = pos.at(btnNumber);
    ShowMarks();
}

void EventBannerSwipe::SetSliderVale(float distance) {
    const float beyond = scroll_pos - pos.at(btnNumber);
    // From the stop at 0.5, letting go at 0.6 is 0.1 beyond it, more than 0.5 / 7 = 0.071, so the
    // next banner is chosen; at 0.55 the choice stays and OnFrame eases the strip back.
    if (std::abs(beyond) > distance * kSwipeShare) btnNumber += beyond > 0 ? 1 : -1;
    ShowMarks();
}

void EventBannerSwipe::GecisiDuzenle(float distance, const std::vector<float>& stops, Button& button) {
    for (const float stop : stops) {
        if (std::abs(scroll_pos - stop) < distance / 2) EaseTowards(stops.at(btnNumber), Time::Delta());
    }
    button.Host().name = ".";
}

float EventBannerSwipe::ScrollValue() const {
    // The max avoids a division by zero while there is nothing to scroll.
    return scrollbar->Offset() / std::max(scrollbar->MaxOffset(), 1.f);
}

void EventBannerSwipe::EaseTowards(float stop, float share) const {
    scrollbar->SetNormalizedPosition({Lerp(ScrollValue(), stop, share), 0});
}

void EventBannerSwipe::ShowMarks() const {
    for (int i = 0; i < Count(objBannerImageList); ++i) objBannerImageList[i]->SetActive(i == btnNumber);
}
