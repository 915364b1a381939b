/*
 * Defines the manager's defaulted constructor and destructor out of line.
 */
#include "backend/PlayFabManager.h"

PlayFabManager::PlayFabManager() = default;
PlayFabManager::~PlayFabManager() = default;
