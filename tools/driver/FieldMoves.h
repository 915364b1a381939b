#pragma once

class Driver;

// Drags two slimes of the run's field onto a third of the same colour and level, the lowest such three first.
// False when the field has no three alike.
bool MergeThreeAlike(Driver& driver);
