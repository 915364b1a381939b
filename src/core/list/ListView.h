#pragma once

#include "core/list/ScrollViewContentSizeFilter.h"
#include "platform/base/Lists.h"

// A recycling list of items. `Cell` is a component with `Build()` and `InitData(item)` or `InitData(item, index)`:
//
//   struct MailListScrollView : ListView<Mail, MailContent> {
//       MailListScrollView() : ListView({.cellSize = {kAuto, 140}, .emptyText = Str::NoMail}) {}
//   };
//
// and in a layout, `ui::View<MailListScrollView>().Bind(mailList)`.
template <class Item, class Cell>
class ListView : public ScrollViewContentSizeFilter {
public:
    explicit ListView(ListLayout layout)
        : ScrollViewContentSizeFilter(std::move(layout), [this](GameObject& object) {
              Cell& cell = object.Add<Cell>();
              cell.Build();
              onCellCreated.Publish(cell);
          }) {}

    const std::vector<Item>& Items() const { return infos_; }
    void SetItems(std::vector<Item> items, int scrollTo = -1) {
        infos_ = std::move(items);
        SetListCount(Count(infos_), scrollTo);
    }

    // Where a screen subscribes to the subjects of each cell, once.
    Subject<Ref<Cell>> onCellCreated;

protected:
    void InitList(GameObject& object, int index) override {
        object.SetActive(IsIndexOf(infos_, index));
        if (!object.IsActive()) return;
        Cell& cell = object.Require<Cell>();
        if constexpr (requires { cell.InitData(infos_[index], index); }) {
            cell.InitData(infos_[index], index);
        } else {
            cell.InitData(infos_[index]);
        }
    }

private:
    std::vector<Item> infos_;
};
