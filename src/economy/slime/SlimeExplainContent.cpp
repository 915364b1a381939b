/*
 * Lays out a caption, a value, an arrow and the changed value in one row. The arrow starts hidden,
 * so a row that is built but not yet filled shows none; InitData sets the three texts and then
 * reveals it.
 */
#include "economy/slime/SlimeExplainContent.h"

void SlimeExplainContent::Build() {
    ui::Content(*this, ui::Row({
                                   ui::Label(txOptionTitle).Muted().Left().Grow(),
                                   ui::Label(txOption),
                                   ui::Icon("UI/Icon/Next", 36).Bind(objDirect).Hidden(),
                                   ui::Label(txChangeOption).Color(Palette::Good),
                               })
                           .FillX());
}

void SlimeExplainContent::InitData(std::string strOptionTitle, std::string strOption, std::string strChangeOption) {
    txOptionTitle->SetText(std::move(strOptionTitle));
    txOption->SetText(std::move(strOption));
    txChangeOption->SetText(std::move(strChangeOption));
    objDirect->SetActive(true);
}
