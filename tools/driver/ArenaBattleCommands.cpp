#include "arena/battle/ArenaModeManager.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "driver/Driver.h"
#include "platform/base/Lists.h"
#include "platform/scene/Scenes.h"

namespace {

// Hears one answer of a backend subject.
struct Answer : Object {
    template <class T>
    void Await(Driver& driver, Subject<T>& subject, const std::string& what) {
        bool heard = false;
        subject.SubscribeOnce(this, [&heard](const T&) { heard = true; });
        driver.Await(what, [&heard] { return heard; });
    }
};

// `arena battle [OPPONENT [SLIMES]]` starts a battle from the lobby as the arena lobby would: it rents slimes (three by
// default) for a player without a party, sets the party, and fights the offered opponent of that index (0 by default),
// or the one with the largest party for "largest".
const Command kArenaBattle("arena battle", [](Driver& driver, const Arguments& arguments) {
    PlayFabManager& backend = PlayFabManager::Ins();
    UserManager& user = UserManager::Ins();
    Answer answer;
    backend.GetArenaInfoReq();
    answer.Await(driver, backend.OnGetArenaInfoAck, "the arena info");
    if (user.arenaMyPartyInfo.ArenaSlimeInfos.empty()) {
        backend.GetSlimeInfoReq();
        answer.Await(driver, backend.OnGetSlimeInfoAck, "the slime list");
        const auto wanted = size_t(arguments.NumberOr(1, 3));
        for (size_t rented = user.MySlimeInfos.size(); rented < wanted; ++rented) {
            backend.RentSlimeReq();
            answer.Await(driver, backend.OnRentSlimeAck, "a rented slime");
        }
        backend.GetSlimeInfoReq();
        answer.Await(driver, backend.OnGetSlimeInfoAck, "the slime list");
        std::vector<int> ids;
        for (const ArenaSlimeInfo& slime : user.MySlimeInfos) {
            if (ids.size() < size_t(ArenaPartyInfo::kMaxSlimes)) ids.push_back(slime.Id);
        }
        backend.SetArenaPartyReq(ids);
        answer.Await(driver, backend.OnSetArenaPartyAck, "the party");
        backend.GetArenaInfoReq();
        answer.Await(driver, backend.OnGetArenaInfoAck, "the arena info");
    }
    const auto& offered = user.opponentInfosPartyInfoList;
    size_t index = 0;
    if (!arguments.words.empty() && arguments.Word(0) == "largest") {
        for (size_t i = 0; i < offered.size(); ++i) {
            if (offered[i].ArenaSlimeInfos.size() > offered[index].ArenaSlimeInfos.size()) index = i;
        }
    } else {
        index = size_t(arguments.NumberOr(0, 0));
    }
    if (index >= offered.size()) throw std::runtime_error("the arena offers no such opponent");
    bool started = false;
    backend.OnStartArenaAck.SubscribeOnce(&answer, [&started](bool ok) { started = ok; });
    backend.StartArenaReq(offered[index].PlayFabId, false);
    driver.Await("the battle's start", [&started] { return started; });
    LoadManager::LoadScene(SceneType::Arena, SceneType::Lobby);
    driver.Await("the arena scene", [] { return Scenes::ActiveName() == EnumName(SceneType::Arena); });
});

// `arena cast mine|theirs INDEX SKILL [LEVEL]` makes that fighter cast the skill now, to show how it looks.
const Command kArenaCast("arena cast", [](Driver& driver, const Arguments& arguments) {
    GameObject* object = GameObject::Find(ArenaModeManager::kObjectName);
    ArenaBattle* battle = object ? object->Require<ArenaModeManager>().Battle() : nullptr;
    if (!battle) throw std::runtime_error("no arena battle is running");
    const ArenaBattle::Team& team = battle->teams[arguments.Word(0) == "mine" ? 0 : 1];
    const auto index = size_t(arguments.Number(1));
    if (index >= team.fighters.size()) throw std::runtime_error("the side has no such fighter");
    team.fighters[index]->CastNow(int(arguments.Number(2)), int(arguments.NumberOr(3, 1)));
    driver.GetEngine().RunFrame();
});

// `arena calm` stops every fighter's own shots and skills, so that only the skills cast by `arena cast` play.
const Command kArenaCalm("arena calm", [](Driver&, const Arguments&) {
    GameObject* object = GameObject::Find(ArenaModeManager::kObjectName);
    ArenaBattle* battle = object ? object->Require<ArenaModeManager>().Battle() : nullptr;
    if (!battle) throw std::runtime_error("no arena battle is running");
    for (ArenaBattle::Team& team : battle->teams) {
        for (const auto& fighter : team.fighters) fighter->attackRunning = fighter->skillRunning = false;
    }
});

}  // namespace
