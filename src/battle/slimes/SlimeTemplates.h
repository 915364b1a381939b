#pragma once

class GameObject;

// The thirty models and the five star badges.
void RegisterSlimeTemplates();
// A slime tower before its set-up.
void BuildTower(GameObject& object);
