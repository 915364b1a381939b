#pragma once

#include <string>

#include "platform/base/DateTime.h"
#include "platform/scene/GameObject.h"

namespace EngineUtil {

// Compares the sum of the distances along the three axes, not the straight distance.
bool PosNearCheck(Vec3 a, Vec3 b, float near);
// Degrees from -180 to 180 in the screen plane.
float GetAngle(Vec3 from, Vec3 to);

void ChildAllDestroy(const GameObject& parent);
void ChildContainDestroy(const GameObject& parent, std::string_view namePart);

// The digits of "yyMMdd". A number that is no such date gives this time next year.
int ConvertDateTimeToInt6(DateTime date);
DateTime ConvertIntToDateTime6(int digits);

inline std::string platformName;
inline const std::string& GetPlatformName() {
    return platformName;
}

}  // namespace EngineUtil

namespace TransformHelper {

// The object itself or, failing that, `Find_Rec`.
GameObject* FindAll(GameObject& object, std::string_view name);
// A direct child or path wins over a deeper one; the search is depth first.
GameObject* Find_Rec(const GameObject& parent, std::string_view name);
inline void DestoryAllChild(const GameObject& parent) {
    EngineUtil::ChildAllDestroy(parent);
}

}  // namespace TransformHelper
