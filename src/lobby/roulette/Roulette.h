#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Kit.h"

// One piece of the wheel.
struct RoulettePieceData {
    Sprite icon;
    // The amount won; empty for the piece that wins nothing.
    std::string description;
    Sprite bgImage;
    int rank = 0;
    int chance = 100;
    int index = 0;
    int weight = 0;
};

// The looks of one piece: its wedge, prize icon and amount, drawn upright at the top of the wheel.
class RoulettePiece : public Component {
public:
    void Build(Color wedge, float pieceAngle);
    void Setup(const RoulettePieceData& piece);
    void OnCreate() override;
    void Celebrate();

private:
    WIDGET(Image, bgImage);
    WIDGET(Image, imageIcon);
    WIDGET(Label, textDescription);
};

// The prize wheel. It lays out one piece for each row of the roulette's table in a random order, which stays while
// the wheel lives. It draws nothing itself: `Spin` turns it until the pointer stands on a piece of the best rank
// that the backend reported.
class Roulette : public Component {
public:
    using Action = std::function<void(const RoulettePieceData&)>;
    static constexpr float kSize = 800;

    void Build();
    // The action runs once, when the wheel stands still. A call while the wheel turns is ignored.
    void Spin(Action action);

    bool IsSpinning() const { return isSpinning; }
    const std::vector<RoulettePieceData>& Pieces() const { return roulettePieceData; }
    // The piece under the pointer as the wheel stands now; -1 when there are no pieces.
    int PieceUnderPointer() const;

    // Seconds of a spin; each adds two full turns.
    int spinDuration = 4;

private:
    Routine OnSpin(float end, Action action);
    // How many lines have passed the pointer since the wheel stood at 0.
    int LinesPassed(float angle) const;

    std::vector<RoulettePieceData> roulettePieceData;
    std::vector<Ref<RoulettePiece>> pieces_;
    WIDGET(GameObject, spinningRoulette);
    WIDGET(GameObject, Pointer);
    float pieceAngle = 0;
    float halfPieceAngle = 0;
    float angle_ = 0;
    bool isSpinning = false;
    int selectedIndex = 0;
};
