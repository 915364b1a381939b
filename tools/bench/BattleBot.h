#pragma once

#include <cstdint>

class Driver;

// Plays a run as a simple player would: it summons, merges three alike by dragging them together and buys upgrades.
// It never sells, never uses the mine and never revives.
class BattleBot {
public:
    explicit BattleBot(Driver& driver) : driver_(driver) {}

    // One look at the field, and at most one move.
    void Act();

private:
    bool Merge();
    bool Summon();
    bool Upgrade();

    Driver& driver_;
};

// A new player's run, past the tutorial, in its first countdown; the seed decides every draw.
void StartRun(Driver& driver);
// Plays on until the run is over or the game time runs out, and gives the round that it ended in.
int PlayToTheEnd(Driver& driver, BattleBot* bot, double limitSeconds);
