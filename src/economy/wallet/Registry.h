#pragma once

// The wallet screens, the token exchange and staking.
void RegisterTokens();
