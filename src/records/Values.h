#pragma once

#include <cstdint>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/base/Math.h"

struct SColor {
    float R = 0, G = 0, B = 0, A = 0;

    Color GetColorInfo() const { return {R, G, B, A}; }
    void CopyTo(Color& color) const { color = GetColorInfo(); }
};

// An amount of one resource, keyed by three type numbers. The arithmetic stops at the bounds of each value.
struct NGResourceInfo {
    int Type1 = -1, Type2 = -1, Type3 = -1;
    int64_t Value1 = 0;
    int Value2 = 0, Value3 = 0;
    DateTime RegDate;

    bool CompareKey(int type1, int type2, int type3) const {
        return Type1 == type1 && Type2 == type2 && Type3 == type3;
    }
    bool CompareKey(const NGResourceInfo& other) const { return CompareKey(other.Type1, other.Type2, other.Type3); }
    // A copy of this record that holds the other's values minus its own.
    NGResourceInfo GetDifferenceValue(const NGResourceInfo& other) const;
    // These two change nothing when the keys differ.
    NGResourceInfo& AddValue(const NGResourceInfo& other);
    NGResourceInfo& SubValue(const NGResourceInfo& other);
    NGResourceInfo& MultiplyValue(int factor);
    std::string ToString() const;
};

struct SResourceInfo {
    int ResourceType1 = 0, ResourceType2 = 0, ResourceType3 = 0;
    int ResourceValue1 = 0, ResourceValue2 = 0, ResourceValue3 = 0;

    NGResourceInfo GetInfo() const {
        return {ResourceType1, ResourceType2, ResourceType3, ResourceValue1, ResourceValue2, ResourceValue3};
    }
    // Leaves the date as it is.
    void CopyTo(NGResourceInfo& info) const;
};

struct NGPairInt2 {
    int first = 0;
    int second = 0;
};
