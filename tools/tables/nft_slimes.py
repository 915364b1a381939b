#!/usr/bin/env python3
"""Writes the tables NFTMetaData, GradeStatRange, NFTSlimeLevel and NFTBonus. Every run gives the same slimes."""

import datetime
import random
import sys

sys.dont_write_bytecode = True

from titledata import string_ids, write_table

SEED = 20260105
ORDINARY_COUNT, LEGENDARY_COUNT = 580, 20
TOP_LEVEL = 30
NORMAL, RARE, UNIQUE, LEGENDARY = 1, 2, 3, 4
GRADE_NAMES = {NORMAL: "normal", RARE: "rare", UNIQUE: "unique", LEGENDARY: "legendary"}
CLASS_NAMES = {1: "Fire", 2: "Ice", 3: "Light", 4: "Green", 5: "White", 6: "Purple"}
# Ordinary slimes are dealt from shuffled packs of these grades in every class, so any stretch of serials is mixed.
PACK = [NORMAL] * 5 + [RARE] * 3 + [UNIQUE] * 2

# The stats with their column names, and each grade's ranges in that order. A battle multiplies HP by ten, and equal
# parties then fight for about 45 seconds. Defence stays far below the 160 at which it stops all damage.
STATS = {"hp": "HP", "attack": "ATK", "speed": "SPD", "defence": "DEF", "critical": "CRI"}
RANGES = {
    NORMAL: [(320, 400), (64, 80), (28, 38), (15, 28), (4, 10)],
    RARE: [(390, 470), (78, 94), (34, 46), (24, 38), (8, 15)],
    UNIQUE: [(460, 550), (92, 110), (42, 56), (34, 48), (12, 20)],
    LEGENDARY: [(560, 660), (110, 130), (52, 66), (44, 60), (18, 28)],
}

# A bonus is inborn: the slime's base stat includes it.
BONUSES = [("BornSturdy", "hp", 5), ("BornFierce", "attack", 5), ("BornNimble", "speed", 10),
           ("BornTough", "defence", 10), ("BornLucky", "critical", 20)]
BONUS_CHANCE = {NORMAL: 0.2, RARE: 0.5, UNIQUE: 0.8, LEGENDARY: 1}

CLASS_SKILL = {1: 3, 2: 4, 3: 5, 4: 6, 5: 9, 6: 12}
FIRST_LEGENDARY_SKILL = 13


def draw_skill(rng, grade, slime_class):
    own = CLASS_SKILL[slime_class]
    return rng.choice({
        NORMAL: [0, 1, 1, 1, 2, 2, 2, 7, 7, 10, own, own],
        RARE: [1, 2, 7, 8, 8, 10, own, own, own, own],
        UNIQUE: [8, 9, 11, 11, 12, own, own, own],
        LEGENDARY: [FIRST_LEGENDARY_SKILL + slime_class - 1],
    }[grade])


def draw_parts(rng, grade, slime_class):
    if grade == LEGENDARY:
        own = 9000 + slime_class
        return {"body": own, "eye": own, "mouth": rng.choice([1, 2, 5, 8]), "foot": rng.randint(9200, 9203),
                "head": own, "acc": own}
    return {"body": slime_class * 1000 + rng.randint(1, 8), "eye": rng.randint(1, 12), "mouth": rng.randint(1, 10),
            "foot": rng.randint(1, 10), "head": rng.randint(1, 12), "acc": rng.randint(1, 12)}


def draw_stats(rng, grade, bonus):
    stats = {}
    for stat, (low, high) in zip(STATS, RANGES[grade]):
        factor = 1 + bonus[2] / 100 if bonus and bonus[1] == stat else 1
        stats[stat] = round(rng.randint(low, int(high / factor)) * factor)
    return stats


def draw_slime(rng, serial, grade, slime_class):
    bonus = rng.choice(BONUSES) if rng.random() < BONUS_CHANCE[grade] else None
    return {
        "name": f"{CLASS_NAMES[slime_class]} Slime #{serial}",
        "description": f"A {GRADE_NAMES[grade]} slime of Bloopland.",
        "image": f"slimes/{serial}",
        "properties": {
            "parts": draw_parts(rng, grade, slime_class),
            "property": slime_class,
            "grade": grade,
            "stats": draw_stats(rng, grade, bonus),
            "skill": draw_skill(rng, grade, slime_class),
            "birthday": str(datetime.date(2025, 1, 1) + datetime.timedelta(days=rng.randrange(365))),
            "bonus": BONUSES.index(bonus) + 1 if bonus else -1,
            "uid": serial,
        },
    }


def deal_kinds(rng):
    """The grade and class of each serial."""
    kinds = []
    while len(kinds) < ORDINARY_COUNT:
        pack = [(grade, slime_class) for grade in PACK for slime_class in CLASS_NAMES]
        kinds += rng.sample(pack, len(pack))
    return kinds[:ORDINARY_COUNT] + [(LEGENDARY, i % len(CLASS_NAMES) + 1) for i in range(LEGENDARY_COUNT)]


def range_row(grade):
    row = {"Grade": grade}
    for column, (low, high) in zip(STATS.values(), RANGES[grade]):
        row |= {f"Min{column}": low, f"Max{column}": high}
    return row


def main():
    rng = random.Random(SEED)
    texts = string_ids("Skills")
    write_table("NFTMetaData", [draw_slime(rng, serial, *kind) for serial, kind in enumerate(deal_kinds(rng), start=1)])
    write_table("GradeStatRange", [range_row(grade) for grade in RANGES])
    write_table("NFTSlimeLevel", [{"Level": level, "Exp": 10 * level if level > 1 else 0}
                                  for level in range(1, TOP_LEVEL + 1)])
    write_table("NFTBonus", [{"BonusID": i, "StringID": texts[name], "Type": stat, "Amount": percent}
                             for i, (name, stat, percent) in enumerate(BONUSES, start=1)])


if __name__ == "__main__":
    main()
