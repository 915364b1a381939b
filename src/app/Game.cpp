/*
 * Wires the game onto an engine that the caller has already built. InstallGame applies the seed
 * and the language, fills Services with local implementations and then runs the Register calls;
 * StartGame does all that and loads the first scene. The scene load comes last because it looks
 * the scene up by name.
 */
#include "app/Game.h"

#include "arena/battle/Registry.h"
#include "arena/lobby/Registry.h"
#include "arena/party/Registry.h"
#include "battle/popups/Registry.h"
#include "battle/run/Registry.h"
#include "core/Registry.h"
#include "core/player/UserManager.h"
#include "core/scenes/LogoManager.h"
#include "economy/market/Registry.h"
#include "economy/wallet/Registry.h"
#include "effects/Registry.h"
#include "lobby/Registry.h"
#include "lobby/roulette/Registry.h"
#include "lobby/shop/Registry.h"
#include "local/LocalAnalytics.h"
#include "local/LocalDynamicLinks.h"
#include "local/ads/LocalAds.h"
#include "local/backend/LocalBackend.h"
#include "local/identity/LocalAuth.h"
#include "local/identity/Providers.h"
#include "local/store/LocalStore.h"
#include "local/wallet/WalletApp.h"
#include "platform/base/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Services.h"

namespace {

void ProvideServices(const Options& options) {
    const auto backend = std::make_shared<local::LocalBackend>(options.engine.userFolder, options.titleDataFolder);
    // One LocalAds object answers for both AdMediation and MobileAds, so whatever state it holds
    // is common to the two.
    const auto ads = std::make_shared<local::LocalAds>(backend);
    Services::Provide<AdMediation>(ads);
    Services::Provide<MobileAds>(ads);
    const auto links = std::make_shared<local::LocalDynamicLinks>();
    Services::Provide<Backend>(backend);
    Services::Provide<Analytics>(std::make_shared<local::LocalAnalytics>(options.engine.userFolder));
    Services::Provide<PlayGames>(std::make_shared<local::LocalPlayGames>());
    Services::Provide<GoogleSignIn>(std::make_shared<local::LocalGoogleSignIn>());
    Services::Provide<AppleSignIn>(std::make_shared<local::LocalAppleSignIn>());
    Services::Provide<FacebookLogin>(std::make_shared<local::LocalFacebookLogin>());
    Services::Provide<FirebaseAuth>(std::make_shared<local::LocalAuth>(options.engine.userFolder));
    Services::Provide<DynamicLinks>(links);
    Services::Provide<Store>(std::make_shared<local::LocalStore>(backend));
    // The wallet app gets the very backend and links objects provided above, so it and the game
    // work on the same instances.
    GameObject::Create("WalletApp").Add<local::WalletApp>(backend, links);
}

}  // namespace

void InstallGame(const Options& options) {
    // Tests whether a seed was given, not its value, so a seed of 0 counts; without one, Random is
    // left as it is.
    if (options.seed) Random::Seed(*options.seed);
    if (options.language) UserManager::SetSystemLanguge(*options.language);
    ProvideServices(options);
    RegisterCore(options.patchType);
    RegisterRun();
    RegisterRunScreens();
    RegisterArtTools();
    RegisterLobby();
    RegisterTokens();
    RegisterMarket();
    RegisterShopMailRoom();
    RegisterDraws();
    RegisterArenaBattle();
    RegisterArenaParty();
    RegisterArenaLobby();
}

void StartGame(const Options& options) {
    InstallGame(options);
    const std::string scene = options.scene.empty() ? LogoManager::kSceneName : options.scene;
    // A name that no scene has, such as a mistyped --scene, ends in an exception here, which main
    // turns into an error line and exit code 1.
    if (!Scenes::LoadAsync(scene)) throw std::runtime_error("no scene is named " + scene);
}
