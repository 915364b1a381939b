#pragma once

#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

// Shows one of several options; a tap unfolds them over everything else, as objects named "Option0", "Option1", ...
class Dropdown : public Pressable {
public:
    void SetOptions(const std::vector<ui::Text>& options);
    int Value() const { return value_; }
    // A change is published unless `notify` is false.
    void SetValue(int index, bool notify = true);

    void OnDisable() override;

    Subject<int> onValueChanged;
    Ref<Label> caption;

private:
    void OnTap() override;
    void Fold();

    std::vector<ui::Text> options_;
    int value_ = 0;
    Ref<GameObject> list_;
};
