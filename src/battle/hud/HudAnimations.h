#pragma once

class GameObject;

// Each gives an object of the HUD its animator. All rest in the state "Idle".
namespace HudAnimation {

// "UI_Feedback": a jump.
void Feedback(GameObject& object);
// "Round": a punch.
void Round(GameObject& object);
// "UI_Timer": one beat.
void Timer(GameObject& object);
// Rings while the bool "Play" is set.
void Clock(GameObject& object);
void Blink(GameObject& object);
// Unseen until the trigger "Active".
void MineBoost(GameObject& object);
// "SpawnYes", "SpawnNo" and "UI_Touch_Ani".
void SpawnButton(GameObject& object);

}  // namespace HudAnimation
