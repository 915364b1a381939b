#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/audio/AudioManager.h"
#include "platform/system/Resources.h"
#include "platform/system/Settings.h"
#include "support/GameTest.h"

// The code names its pictures, sounds and templates by literal paths. A typo shows only when that one screen is
// drawn, so every literal is looked up here, with the whole game registered.
namespace {

struct Literal {
    std::string file;
    std::string text;
    // The code adds a computed name to it.
    bool isPrefix = false;
};

// Title data names pictures too, so its tables are read with the code.
std::vector<Literal> LiteralsOfTheCode(const std::regex& pattern) {
    std::vector<Literal> found;
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"src", "assets/titledata"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files.push_back(entry.path());
    for (const auto& file : files) {
        const auto extension = file.extension();
        if (extension != ".cpp" && extension != ".h" && extension != ".json") continue;
        std::ifstream in(file);
        const std::string code{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it)
            found.push_back({file.string(), (*it)[1], (*it)[2].matched});
    }
    return found;
}

bool IsAsset(const std::string& path) {
    for (const char* extension : {".svg", ".wav", ".json"})
        if (Resources::FindFile(path + extension)) return true;
    return Resources::HasTemplate(path);
}

bool IsStartOfAnAsset(const std::string& prefix) {
    const auto slash = prefix.rfind('/');
    const std::optional<std::string> folder = Resources::FindFile(prefix.substr(0, slash));
    if (!folder) return false;
    for (const auto& entry : std::filesystem::directory_iterator(*folder))
        if (entry.path().filename().string().starts_with(prefix.substr(slash + 1))) return true;
    return false;
}

class AssetReferences : public GameTest {};

TEST_F(AssetReferences, EveryResourcePathInTheCodeExists) {
    const std::regex path(R"re("((?:UI|Audio|InGamePrefab|Effect|NFTSlime|PopupBox|Json)/[^"\\{]*)"(\s*\+)?)re");
    const auto literals = LiteralsOfTheCode(path);
    ASSERT_GT(literals.size(), 100);
    for (const auto& [file, text, isPrefix] : literals) {
        // Templates are made in code, so only the files of a computed name are looked for.
        if (text.starts_with("PopupBox/") && (isPrefix || text.ends_with('/'))) continue;
        if (text.ends_with('/') || isPrefix) {
            EXPECT_TRUE(IsStartOfAnAsset(text)) << text << "... in " << file;
            continue;
        }
        EXPECT_TRUE(IsAsset(text)) << text << " in " << file;
    }
}

TEST_F(AssetReferences, EverySoundAndPieceOfMusicExists) {
    for (const auto& member : EnumMembers<PAudioSFX>())
        EXPECT_TRUE(Resources::FindFile("Audio/SFX/" + std::string(member.name) + ".wav")) << member.name;

    const std::regex music(R"re((?:PlayBGM|NoneDelayBGMPlay)\("([^"]+)"|kMusic\w* = "([^"]+)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string code{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator it(code.begin(), code.end(), music), end; it != end; ++it)
            names.insert((*it)[1].matched ? (*it)[1] : (*it)[2]);
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"Game", "Boss", "Lobby"}));
    for (const std::string& name : names) EXPECT_TRUE(Resources::FindFile("Audio/BGM/" + name + ".wav")) << name;
}

TEST_F(AssetReferences, EveryPopupThatTheCodeOpensHasATemplate) {
    const std::regex type(R"re(PopupBoxType::(\w+))re");
    std::set<std::string> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string code{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator it(code.begin(), code.end(), type), end; it != end; ++it) named.insert((*it)[1]);
    }
    ASSERT_TRUE(named.contains("PopupBoxYesNo"));
    // Screens that are named already but not built yet.
    const std::set<std::string> unbuilt{"PopupBoxArenaLobby", "PopupBoxRentalInfo"};
    for (const std::string& name : named) {
        if (!unbuilt.contains(name)) EXPECT_TRUE(Resources::HasTemplate("PopupBox/Prefab/" + name)) << name;
    }
}

// A missing setting throws where it is read, which may be deep inside a screen that tests seldom reach.
TEST_F(AssetReferences, EverySettingThatTheCodeReadsExists) {
    const std::regex setting(R"re(Settings::Get\("(\w+)"\))re");
    std::set<std::string> names;
    for (const char* folder : {"src", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            const std::string code{std::istreambuf_iterator<char>(in), {}};
            for (std::sregex_iterator it(code.begin(), code.end(), setting), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    ASSERT_TRUE(names.contains("supportMail"));
    for (const std::string& name : names) EXPECT_NO_THROW(Settings::Get(name)) << name;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> Matches(const std::string& code, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it) found.insert((*it)[1]);
    return found;
}

// A state or a parameter that the code names by a literal has to be made by some graph.
TEST(AnimatorReferences, EveryStateAndParameterThatTheCodeNamesIsInSomeGraph) {
    std::set<std::string> states, parameters, played, set;
    // A state is made by a call such as `Clip("Idle", 1.2f)` or a helper that passes its name and length on.
    const std::regex state(R"re(\w\("([A-Za-z_][A-Za-z_0-9]*)", [0-9.]+f?[,)])re");
    const std::regex transition(R"re((?:OnTrigger|When)\("([A-Za-z_0-9]+)")re");
    const std::regex play(R"re((?:\.|->)(?:Play|OnPlayAnim)\("([A-Za-z_0-9]+)"\))re");
    const std::regex parameter(R"re((?:\.|->)(?:SetTrigger|SetBool|SetInt)\("([A-Za-z_0-9]+)")re");
    const std::regex flag(R"re(OnPlayAnim\("([A-Za-z_0-9]+)", )re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string code = ReadAll(entry.path());
        states.merge(Matches(code, state));
        parameters.merge(Matches(code, transition));
        played.merge(Matches(code, play));
        set.merge(Matches(code, parameter));
        set.merge(Matches(code, flag));
    }
    ASSERT_TRUE(played.contains("Idle"));
    ASSERT_TRUE(set.contains("Active"));
    for (const std::string& name : played) EXPECT_TRUE(states.contains(name)) << "no graph has the state " << name;
    for (const std::string& name : set) EXPECT_TRUE(parameters.contains(name)) << "no transition hears " << name;
}

}  // namespace
