#pragma once

// The popups of the shop, the mailbox and my room with its training.
void RegisterShopMailRoom();
