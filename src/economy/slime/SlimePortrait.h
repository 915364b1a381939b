#pragma once

#include "economy/slime/SlimeImageSet.h"

// A slime in the frame of its grade, with its class badge and a plate that names the grade and the serial.
class SlimePortrait : public Component {
public:
    explicit SlimePortrait(float side) : side_(side) {}

    void Build();
    void Show(const NFTParts& parts, int grade, int slimeClass, std::string serial);
    void Show(const NFTProperties& nft) { Show(nft.parts, nft.grade, nft.property, std::to_string(nft.uid)); }

private:
    float side_;
    WIDGET(SlimeImageSet, slimeImageSet);
    WIDGET(Image, imgFrame);
    WIDGET(Image, imgClass);
    WIDGET(Image, imgGrade);
    WIDGET(Image, imgUID);
    WIDGET(Label, txGrade);
    WIDGET(Label, txUID);
};
