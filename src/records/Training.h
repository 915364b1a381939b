/*
 * Records for training slimes, plus those for collections and furniture. A `PTrainingData` ties
 * one slime to one skill state, and the training info, list and done records each carry a vector
 * of them. The records hold data only, so whoever fills them must keep the ids consistent.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/base/Record.h"
#include "records/ArenaSlimeInfo.h"

struct TrainingType {
    int Type = 0;
    int HeadCount = 0;
    int NormalExpGet = 0;
    int SuccessExpGet = 0;
    RECORD(TrainingType, Type, HeadCount, NormalExpGet, SuccessExpGet)
};

struct PTrainingSkill {
    int SkillID = 0;
    int SkillLv = 0;
    double NeedEXP = 0;
    RECORD(PTrainingSkill, SkillID, SkillLv, NeedEXP)
};

struct PTrainingData {
    // The slime's id.
    int uid = 0;
    PTrainingSkill Skill;
    RECORD(PTrainingData, uid, Skill)
};

struct PTrainingInfo {
    BattleData battledata;
    int TrainingCount = 0;
    // The field shares its name with no type here: its elements are `PTrainingData`, and
    // `TrainingType` is a separate table row.
    std::vector<PTrainingData> TrainingData;
    RECORD(PTrainingInfo, battledata, TrainingCount, TrainingData)
};

// The trained slimes after and before one training.
struct TrainingSubject {
    // Either side may be absent, so test it before reading.
    std::optional<PTrainingInfo> NextTrainingInfo;
    std::optional<PTrainingInfo> PrevTrainingInfo;
};

struct PTrainingList {
    std::vector<PTrainingData> TrainingDatas;
    RECORD(PTrainingList, TrainingDatas)
};
// On the wire this is the bare list, unlike `PTrainingList`.
struct PTrainingDone {
    std::vector<PTrainingData> TrainingDatas;
};

struct PCollectionData {
    // A map, so each key occurs once and the entries are walked in ascending key order.
    std::map<int, int64_t> collectionDatas;
    RECORD(PCollectionData, collectionDatas)
};

struct PFurnitureInfo {
    int BaseFurniture = 0;
    // May be empty or hold several pieces, while the base and the bottom are single ids that start
    // at 0.
    std::vector<int> AttachFurniture;
    int BottomFurniture = 0;
    RECORD(PFurnitureInfo, BaseFurniture, AttachFurniture, BottomFurniture)
};
