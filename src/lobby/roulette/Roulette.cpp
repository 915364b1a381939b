#include "lobby/roulette/Roulette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/player/UserManager.h"
#include "lobby/roulette/DrawRules.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace {

// The wheel's art is drawn on a square of `Roulette::kSize` with the face's radius here.
constexpr float kFaceRadius = 340;
constexpr std::array kWedgeColours{Color::Hex(0xFF9A8B), Color::Hex(0xFFE680), Color::Hex(0xA5E88A),
                                   Color::Hex(0x8FD8FF), Color::Hex(0xD7B4FF)};

// The colours go round in turn; the last piece takes another where it would meet the first in the same colour.
Color WedgeColour(int index, int pieces) {
    size_t colour = size_t(index) % kWedgeColours.size();
    if (index > 0 && index == pieces - 1 && colour == 0) colour = 2;
    return kWedgeColours[colour];
}

// A square the size of the wheel, turned about its middle.
ui::Node Turned(const ui::Node& content, float degrees) {
    return ui::Stack({content}).At(Anchor::Center).Size(Roulette::kSize).Rotate(degrees);
}

}  // namespace

// The wedge is the sector of a disc that the piece's angle spans, centred on the piece, whatever the count of pieces.
void RoulettePiece::Build(Color wedge, float pieceAngle) {
    const float middle = Roulette::kSize / 2;
    const ui::Node sector = ui::Image(bgImage)
                                .Filled(FillMode::Radial, pieceAngle / 360)
                                .Color(wedge)
                                .At(Anchor::Center)
                                .Size(2 * (kFaceRadius + 4));
    ui::Content(*this, ui::Stack({
                                     Turned(sector, pieceAngle / 2),
                                     ui::Image(imageIcon).At(Anchor::TopLeft, {middle - 60, middle - 300}).Size(120),
                                     ui::Outlined(textDescription)
                                         .FontSize(40)
                                         .At(Anchor::TopLeft, {middle - 80, middle - 182})
                                         .Size(160, 56),
                                 })
                           .Size(Roulette::kSize));
}

// The prize springs twice when the wheel stops on it.
void RoulettePiece::OnCreate() {
    using enum Property;
    const AnimatorGraph graph(
        {Clip("Rest", 1),
         Clip("Won", 0.9f).Track("Stack/imageIcon", Scale, {{0, 1}, {0.25f, 1.4f}, {0.5f, 1}, {0.75f, 1.4f}, {1, 1}})});
    Host().Add<Animator>(graph).realTime = true;
}

void RoulettePiece::Celebrate() {
    Host().Require<Animator>().Play("Won");
}

void RoulettePiece::Setup(const RoulettePieceData& piece) {
    imageIcon->SetSprite(piece.icon);
    textDescription->SetText(piece.description);
    bgImage->SetSprite(piece.bgImage);
}

void Roulette::Build() {
    for (const RouletteData& row : UserManager::Ins().rouletteDatas) {
        roulettePieceData.push_back({
            .icon = Sprite(row.ImagePath),
            .description = row.Rank == RouletteData::kNoPrizeRank ? "" : FormatNumber(row.RewardValue),
            .bgImage = "UI/Roulette/Piece",
            .rank = row.Rank,
            .chance = 10,
        });
    }
    for (int i = Count(roulettePieceData) - 1; i > 0; --i) {
        std::swap(roulettePieceData[i], roulettePieceData[Random::Range(0, i + 1)]);
    }
    pieceAngle = DrawRules::PieceAngle(Count(roulettePieceData));
    halfPieceAngle = pieceAngle * 0.5f;

    // Pieces go round clockwise from `kPointerAngle` before the pointer, so that a counter-clockwise turn of
    // `pieceAngle` × i and that angle brings piece i under it.
    ui::Nodes face{ui::Image("UI/Roulette/Face").Size(kSize).At(Anchor::Center)};
    for (int i = 0; i < Count(roulettePieceData); ++i) {
        const ui::Node piece = ui::Stack({}).Name("Piece" + std::to_string(i));
        RoulettePiece& look = piece.object->Add<RoulettePiece>();
        look.Build(WedgeColour(i, Count(roulettePieceData)), pieceAngle);
        look.Setup(roulettePieceData[i]);
        pieces_.push_back(look);
        face.push_back(Turned(piece, -DrawRules::kPointerAngle - pieceAngle * float(i)));
    }
    for (int i = 0; i < Count(roulettePieceData); ++i) {
        const ui::Node line = ui::Solid(Color::Hex(0x2B2147))
                                  .At(Anchor::TopLeft, {kSize / 2 - 3, kSize / 2 - kFaceRadius})
                                  .Size(6, kFaceRadius);
        face.push_back(Turned(line, -DrawRules::kPointerAngle - halfPieceAngle - pieceAngle * float(i)));
    }
    const ui::Node lights = ui::Image("UI/Roulette/Lights").Size(kSize).At(Anchor::Center);
    Motion::Pulse(*lights.object, 0.03f, 0.8f);
    ui::Content(*this, ui::Stack({
                                     ui::Image("UI/Roulette/Stand").Size(600, 500).At(Anchor::Bottom, {0, 300}),
                                     ui::Stack(face).Bind(spinningRoulette).Size(kSize),
                                     ui::Image("UI/Roulette/Rim").Size(kSize).At(Anchor::Center),
                                     lights,
                                     ui::Image("UI/Roulette/Hub").Size(190).At(Anchor::Center),
                                     ui::Image("UI/Roulette/Pointer")
                                         .Bind(Pointer)
                                         .Size(110, 165)
                                         .At(Anchor::Top, {0, -62})
                                         .Origin({0.5f, 0.32f}),
                                 })
                           .Size(kSize));
}

void Roulette::Spin(Action action) {
    if (isSpinning) return;
    const std::vector<int>& won = UserManager::Ins().RouletteRewardId;
    const int best = DrawRules::BestRank(won);
    const RoulettePieceData* piece = FindBy(roulettePieceData, &RoulettePieceData::rank, best);
    selectedIndex = piece ? int(piece - roulettePieceData.data()) : 0;
    Log::Info("Spin Select Rank : {0}", best);
    const DrawRules::StopRange range = DrawRules::StopRangeOf(pieceAngle, selectedIndex);
    const float angle = pieceAngle * float(selectedIndex);
    // The prize table and the backend are out of step: the pointer stops on a line, beside no prize.
    if (!piece) Log::Error("The wheel has no piece of rank {0}", best);
    const float stop = piece ? Random::Range(range.low, range.high) : angle + halfPieceAngle;
    const float target = DrawRules::StopAngle(stop, spinDuration);
    Log::Info("SelectedIndex:{0}, Angle:{1}", selectedIndex, angle);
    Log::Info("left/right/random:{0}/{1}/{2}", range.low, range.high, stop);
    Log::Info("targetAngle:{0}", target);
    isSpinning = true;
    Run(OnSpin(target, std::move(action)));
}

int Roulette::LinesPassed(float angle) const {
    return pieceAngle > 0 ? int(std::floor((angle - DrawRules::kPointerAngle + halfPieceAngle) / pieceAngle)) : 0;
}

int Roulette::PieceUnderPointer() const {
    return DrawRules::PieceAt(angle_, pieceAngle, Count(roulettePieceData));
}

// Starts from where the last spin stopped, less whole turns, so the wheel never jumps. The pointer flicks each time a
// line passes under it and settles back.
Routine Roulette::OnSpin(float end, Action action) {
    constexpr float kFlick = 22;
    constexpr float kSettlePerSecond = 160;
    const float start = angle_;
    end += start - std::fmod(start, 360.f);
    float elapsed = 0;
    float percent = 0;
    float flick = 0;
    int passed = LinesPassed(angle_);
    while (percent < 1) {
        const float delta = Time::RealDelta();
        elapsed += delta;
        percent = elapsed / float(spinDuration);
        angle_ = start + (end - start) * Eased(Ease::OutCubic, std::clamp(percent, 0.f, 1.f));
        spinningRoulette->localRotation = Quat::Roll(angle_);
        const int lines = LinesPassed(angle_);
        if (lines != passed) flick = kFlick;
        passed = lines;
        flick = std::max(0.f, flick - kSettlePerSecond * delta);
        Pointer->localRotation = Quat::Roll(-flick);
        co_await NextFrame();
    }
    Pointer->localRotation = Quat::Roll(0);
    isSpinning = false;
    if (IsIndexOf(pieces_, selectedIndex) && selectedIndex == PieceUnderPointer()) pieces_[selectedIndex]->Celebrate();
    if (action)
        action(IsIndexOf(roulettePieceData, selectedIndex) ? roulettePieceData[selectedIndex] : RoulettePieceData{});
}
