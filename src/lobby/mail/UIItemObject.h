#pragma once

#include "platform/services/BackendRecords.h"
#include "platform/ui/Node.h"
#include "records/Inventory.h"

// One content of a mail: an item or an amount of a currency, with its count when there is one.
class UIItemObject : public Component {
public:
    void Build();
    void InitData(const CatalogItem& item, int count);
    void InitData(ECurrency currency, int count);

private:
    void SetCount(int count);

    WIDGET(Image, imgIcon);
    WIDGET(Label, txCount);
};
