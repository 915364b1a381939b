#!/usr/bin/env python3
"""Writes the tables Skill, SkillIcon and SkillEffectInfo."""

import sys
from typing import NamedTuple

sys.dont_write_bytecode = True

from titledata import string_ids, write_table

ATTACK, HEAL, SHIELD = 1, 2, 3
SELF, ALLIES, ENEMIES = 0, 1, 2
# The running total of skill EXP at which each level starts.
LEVEL_EXP = [0, 100, 250, 450, 700, 1000, 1400, 1900, 2500, 3200]
# Legendary skills gain their side effect, and the description that tells of it, at this level.
AWAKENING = 5
NO_SIDE_EFFECT = {"DebuffProb": 0, "DebuffType": 0, "DebuffDR": -1, "DebuffValue": -1}


class Design(NamedTuple):
    name: str
    text: str
    color: int
    grade: int
    kind: int
    target: int
    count: int
    cool_time: int
    # At level 1; the top level has twice as much, or a half more for a shield.
    value: int
    flies: bool
    effect: str
    hit_effect: str


SKILLS = [
    Design("Mallet", "HitsOne", -1, 1, ATTACK, ENEMIES, 1, 8, 360, False, "Mallet", "Mallet_Hit"),
    Design("Claw", "HitsTwo", -1, 1, ATTACK, ENEMIES, 2, 6, 140, False, "Claw", "Claw_Hit"),
    Design("Fireball", "HitsOne", 1, 2, ATTACK, ENEMIES, 1, 7, 380, True, "Fireball", "Fireball_Hit"),
    Design("Icicle", "HitsThree", 2, 2, ATTACK, ENEMIES, 3, 8, 150, True, "Icicle", "Icicle_Hit"),
    Design("Spark", "HitsTwo", 3, 2, ATTACK, ENEMIES, 2, 7, 190, True, "SparkBall", "SparkBall_Hit"),
    Design("Leaf", "HitsTwo", 4, 2, ATTACK, ENEMIES, 2, 8, 220, False, "LeafWhirl", "LeafWhirl_Hit"),
    Design("Heart", "Heart", -1, 1, HEAL, SELF, 1, 8, 18, False, "Heart", "Heal"),
    Design("Potion", "Potion", -1, 2, HEAL, ALLIES, 2, 8, 12, False, "Potion", "Heal"),
    Design("Rain", "Rain", 5, 3, HEAL, ALLIES, 5, 9, 7, False, "HealingRain", "Heal"),
    Design("Bubble", "Bubble", -1, 1, SHIELD, SELF, 1, 4, 64, False, "Bubble", "Guard"),
    Design("Rampart", "Rampart", -1, 3, SHIELD, ALLIES, 5, 7, 60, False, "Rampart", "Guard"),
    Design("Stars", "HitsThree", 6, 3, ATTACK, ENEMIES, 3, 9, 200, False, "StarShower", "StarShower_Hit"),
    Design("Meteor", "HitsThree", 1, 4, ATTACK, ENEMIES, 3, 10, 250, True, "FireStrike", "Burn"),
    Design("Spikes", "HitsThree", 2, 4, ATTACK, ENEMIES, 3, 10, 230, False, "IceSpike", "IceSpike_Hit"),
    Design("Thunder", "HitsThree", 3, 4, ATTACK, ENEMIES, 3, 10, 240, False, "SparkBeam", "Paralysis"),
    Design("Vines", "HitsThree", 4, 4, ATTACK, ENEMIES, 3, 10, 260, False, "LeafVine", "Sleep"),
    Design("Angel", "HitsAll", 5, 4, ATTACK, ENEMIES, 5, 11, 160, False, "LightAngel", "LightAngel_Hit"),
    Design("DarkHole", "HitsOne", 6, 4, ATTACK, ENEMIES, 1, 10, 720, False, "DarkHole", "DarkHole_Drain"),
]

# By the levels gained since the awakening. DebuffType is the status that shows.
SIDE_EFFECTS = {
    "Meteor": lambda n: {"DebuffProb": 100, "DebuffType": 1, "DebuffDR": 3 + n // 2},
    "Spikes": lambda n: {"DebuffProb": 100, "DebuffType": 2, "DebuffDR": 2 + n // 3},
    "Thunder": lambda n: {"DebuffProb": 50 + 6 * n, "DebuffType": 3, "DebuffDR": 2 + n // 3},
    "Vines": lambda n: {"DebuffProb": 60 + 8 * n, "DebuffType": 4},
    "Angel": lambda n: {"DebuffProb": 100, "DebuffType": 6, "DebuffValue": 8 + n},
    "DarkHole": lambda n: {"DebuffProb": 100, "DebuffType": 5, "DebuffValue": 25 + 5 * n},
}


def level_row(texts, skill_id, skill, level):
    awake = skill.name in SIDE_EFFECTS and level >= AWAKENING
    growth = (level - 1) / (len(LEVEL_EXP) - 1) * (0.5 if skill.kind == SHIELD else 1)
    return {
        "SkillID": skill_id,
        "ColorType": skill.color,
        "Grade": skill.grade,
        "TitleID": texts[f"Skill{skill.name}Name"],
        "StringID": texts[f"Skill{skill.name if awake else skill.text}Text"],
        "SkillLv": level,
        "NeedEXP": LEVEL_EXP[level - 1],
        "CoolTime": skill.cool_time,
        "SkillType": skill.kind,
        "Target": skill.target,
        "TargetCount": skill.count,
        "Value": round(skill.value * (1 + growth)),
        **NO_SIDE_EFFECT,
        **(SIDE_EFFECTS[skill.name](level - AWAKENING) if awake else {}),
        "CPValue": {1: 25, 2: 35, 3: 40, 4: 55}[skill.grade] if skill.kind != SHIELD else 5 * skill.count + 5,
        "SkillDelay": int(skill.flies),
    }


def main():
    texts = string_ids("Skills")
    numbered = list(enumerate(SKILLS, start=1))
    no_skill = {"SkillID": 0, "TitleID": texts["SkillNoneName"], "StringID": texts["SkillNoneText"], "SkillLv": -1}
    levels = range(1, len(LEVEL_EXP) + 1)
    write_table("Skill", [no_skill] + [level_row(texts, i, skill, level) for i, skill in numbered for level in levels])

    # The icon after the skills' own stands for no skill.
    icons = [(0, len(SKILLS))] + [(i, i - 1) for i, _ in numbered]
    write_table("SkillIcon", [{"SkillID": i, "Color": -1, "IconID": icon} for i, icon in icons])
    write_table("SkillEffectInfo", [
        {"SkillID": i, "Color": -1, "AttackName": f"Fx_Arena_{skill.effect}", "HurtName": f"Fx_Arena_{skill.hit_effect}"}
        for i, skill in numbered
    ])


if __name__ == "__main__":
    main()
