/*
 * Holds small helpers for distances and angles, for destroying children by name, for dates packed
 * into six digits and for finding objects in a tree.
 */
#include "core/util/EngineUtil.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"

namespace EngineUtil {

bool PosNearCheck(Vec3 a, Vec3 b, float near) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) <= near;
}

float GetAngle(Vec3 from, Vec3 to) {
    // The factor turns radians into degrees: from (0, 0) to (0, 1) the arc tangent is pi/2, which
    // gives about 90.
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

void ChildAllDestroy(const GameObject& parent) {
    // The empty text is contained in every name, so no child is spared.
    ChildContainDestroy(parent, "");
}

void ChildContainDestroy(const GameObject& parent, std::string_view namePart) {
    const std::vector<GameObject*>& children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Contains((*child)->name, namePart)) (*child)->Destroy();
    }
}

int ConvertDateTimeToInt6(DateTime date) {
    // For example, 7 March 2024 gives 24 * 10000 + 3 * 100 + 7 = 240307.
    return date.Year() % 100 * 10'000 + date.Month() * 100 + date.Day();
}

DateTime ConvertIntToDateTime6(int digits) {
    const auto fail = [](std::string_view message) {
        Log::Error(message);
        return Time::LocalNow().AddYears(1);
    };
    const std::string text = std::to_string(digits);
    if (text.size() < 6) return fail("ConvertIntToDateTime Error! Length < 6");
    // The minus sign counts towards the length, so -12345 passes the check above and is stopped
    // here.
    if (digits < 0) return fail("ConvertIntToDateTime Year Error!");
    const std::string month = Format("20{0}-{1}-", text.substr(0, 2), text.substr(2, 2));
    // Parsing the first of the month on its own tells a bad month from a bad day: 241301 fails
    // here, 240231 only at the full date below.
    if (!DateTime::Parse(month + "01")) return fail("ConvertIntToDateTime Month Error!");
    const std::optional<DateTime> date = DateTime::Parse(month + text.substr(4, 2));
    return date ? *date : fail("ConvertIntToDateTime Day Error!");
}

}  // namespace EngineUtil

GameObject* TransformHelper::FindAll(GameObject& object, std::string_view name) {
    return object.name == name ? &object : Find_Rec(object, name);
}

// The loop ends at the first hit, so later siblings are not searched. The result is null when
// nothing below the parent matches.
GameObject* TransformHelper::Find_Rec(const GameObject& parent, std::string_view name) {
    GameObject* found = parent.FindChild(name);
    for (size_t i = 0; !found && i < parent.Children().size(); ++i) found = Find_Rec(*parent.Children()[i], name);
    return found;
}
