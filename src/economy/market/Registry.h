#pragma once

// Registers the NFT market, its detail popup and sale countdown, and the wallet's collection.
void RegisterMarket();
