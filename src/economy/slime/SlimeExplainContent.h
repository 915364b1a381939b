#pragma once

#include "platform/ui/Kit.h"

// A row that shows how an upgrade changes one of a slime's figures.
class SlimeExplainContent : public Component {
public:
    void Build();
    void InitData(std::string strOptionTitle, std::string strOption, std::string strChangeOption);

private:
    WIDGET(Label, txOptionTitle);
    WIDGET(Label, txOption);
    WIDGET(Label, txChangeOption);
    WIDGET(GameObject, objDirect);
};
