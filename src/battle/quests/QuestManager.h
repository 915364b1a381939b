#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "records/RunQuests.h"

// Judges and pays the quests of a run. A scene carries one, so that nothing counts in the tutorial.
class QuestManager : public Component {
public:
    static int64_t GetValue(const NGCollectType& collectType);
    static NGPairInt64Int GetInGameQuestValue(const QuestIngame& quest);
    static bool isInGameQuestDone(const QuestIngame& quest);
    // A quest whose targets grow with each completion; any other is paid once in a run.
    static bool IsRepeatable(const QuestIngame& quest);
    // Paid, and not to be paid again.
    static bool IsSpent(const QuestIngame& quest);
    static int NextReward(const QuestIngame& quest);
    // What the quest's row shows: the first reward, or for a quest that links, the reward grown by its completions so
    // far, one step behind what the next completion pays.
    static int ShownReward(const QuestIngame& quest);

    // Pays the first finished quest. The change of gold runs the check again, which pays the next.
    static void InGameQuestDoneCheck();
    static void _OnInGameQuestDone(const QuestIngame& quest);

    void OnCreate() override;

private:
    static inline std::string sceneName;
};
