#!/usr/bin/env python3
"""Writes the table InfiniteModeRound: the waves of the Infinite mode.

Health grows by about a tenth a round, and from LATE_ROUND on by a further GROWTH, which is what ends the runs of a
player who merges and upgrades between rounds 30 and 40. `scripts/bench bot_median_round` measures that.
"""

import math
import sys

sys.dont_write_bytecode = True

from titledata import write_table

ROUNDS = 70
BOSS_EVERY = 5
# A boss has this many times the health of the wave after it.
BOSS_HEALTH = 15
LATE_ROUND = 15
GROWTH = 1.055
FIRST_COUNT, MOST_COUNT = 12, 25
# The monster kinds in the order in which they come, and their pace.
KINDS = [1, 3, 2, 7, 5, 4, 6, 9, 8, 10, 11, 12]
SPEEDS = {1: 2.0, 2: 2.5, 3: 2.0, 4: 2.3, 5: 2.0, 6: 1.8, 7: 1.7, 8: 2.0, 9: 2.1, 10: 2.5, 11: 2.1, 12: 1.9}
BOSS_KIND, BOSS_SPEED = 1, 1.8


def rounded(value):
    """Two significant digits, as a designer would write them."""
    digits = max(0, int(math.log10(value)) - 1)
    return int(round(value / 10**digits) * 10**digits)


def wave_health(round_number):
    late = GROWTH ** max(0, round_number - LATE_ROUND)
    return 54.6 * round_number**0.653 * math.exp(0.0913 * round_number) * late


def rows():
    normal = 0
    for number in range(1, ROUNDS + 1):
        if number % BOSS_EVERY == 0:
            health = rounded(BOSS_HEALTH * wave_health(number + 1))
            yield {"Round": number, "MonsterCount": 1, "MonsterHP": health, "MonsterType": BOSS_KIND,
                   "MoveSpeed": BOSS_SPEED}
            continue
        kind = KINDS[normal % len(KINDS)]
        normal += 1
        count = min(MOST_COUNT, FIRST_COUNT + round(0.55 * (number - 1)))
        yield {"Round": number, "MonsterCount": count, "MonsterHP": rounded(wave_health(number)),
               "MonsterType": kind, "MoveSpeed": SPEEDS[kind]}


if __name__ == "__main__":
    write_table("InfiniteModeRound", list(rows()))
