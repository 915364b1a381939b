/*
 * Arithmetic on the three values of a resource, all of it done by `Combine` with different
 * factors. Adding and subtracting first require equal keys; the difference and the multiplication
 * don't check them.
 */
#include "records/Values.h"

#include <limits>

#include "platform/base/Format.h"

namespace {

// Sets each value to own * ownFactor + other * otherFactor.
NGResourceInfo& Combine(NGResourceInfo& own, int ownFactor, const NGResourceInfo& other, int otherFactor) {
    const auto combine = [&]<class T>(T& value, T otherValue) {
        // The 128-bit sum is exact, so the clamp sees the true result and not a wrapped one: a
        // 32-bit 2000000000 doubled becomes 2147483647.
        const __int128 exact = __int128{value} * ownFactor + __int128{otherValue} * otherFactor;
        value = T(std::clamp<__int128>(exact, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    };
    combine(own.Value1, other.Value1);
    combine(own.Value2, other.Value2);
    combine(own.Value3, other.Value3);
    return own;
}

}  // namespace

NGResourceInfo NGResourceInfo::GetDifferenceValue(const NGResourceInfo& other) const {
    NGResourceInfo difference = *this;
    // The result is `other` minus this: 3 here and 10 there give 7. The remaining fields come from
    // this object.
    return Combine(difference, -1, other, 1);
}

NGResourceInfo& NGResourceInfo::AddValue(const NGResourceInfo& other) {
    // On different keys nothing changes and the caller gets no sign of it.
    return CompareKey(other) ? Combine(*this, 1, other, 1) : *this;
}

NGResourceInfo& NGResourceInfo::SubValue(const NGResourceInfo& other) {
    return CompareKey(other) ? Combine(*this, 1, other, -1) : *this;
}

NGResourceInfo& NGResourceInfo::MultiplyValue(int factor) {
    return Combine(*this, factor, {}, 0);
}

std::string NGResourceInfo::ToString() const {
    return Format("Type1({0}), Type2({1}), Type3({2}), Value1({3}), Value2({4}), Value3({5})", Type1, Type2, Type3,
                  Value1, Value2, Value3);
}

void SResourceInfo::CopyTo(NGResourceInfo& info) const {
    // The assignment below replaces the whole of `info`, so its date is kept aside and put back.
    const DateTime date = info.RegDate;
    info = GetInfo();
    info.RegDate = date;
}
