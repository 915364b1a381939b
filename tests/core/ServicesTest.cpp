/*
 * Runs the game-wide services inside the core fixture and checks what they do with odd input as
 * well as good. Strings come from the stored title data when it has rows and from the local table
 * otherwise, and a change of the language preference shows at the next lookup. The player, music
 * and effect tests put one manager through several calls in a row, so their later checks rest on
 * the state that the earlier calls left.
 */
#include "backend/TitleData.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "core/strings/UIGetString.h"
#include "core/util/Cryption.h"
#include "core/util/EngineUtil.h"
#include "core/util/UIFunctionLib.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Label.h"
#include "strings/Common.h"
#include "support/CoreTest.h"

namespace {

using Core = CoreTest;

TEST_F(Core, TitleStringsReplaceTheLocalOnesAndFallBackToEnglish) {
    EXPECT_EQ(Tr(Str::NoticeTitle), "Notice");
    TitleData::Current().Store("String", R"([{"Index":6,"EN":"a\\nb","TH":"ก"},{"Index":6,"EN":"later"}])");
    // The stored table replaces the local one whole: a text it lacks gives the error string, not
    // the local text.
    EXPECT_EQ(Tr(Str::Yes), "string error (None id)");
    // Languages 2 and 9 find no text of their own in the row and fall back to English. Of the two
    // rows with Index 6 the first wins, and its backslash and n become a line break.
    const std::pair<int, const char*> cases[] = {{1, "a\nb"}, {2, "a\nb"}, {9, "a\nb"}, {6, "ก"}};
    for (const auto& [language, text] : cases) {
        Preferences::SetInt("ESystemLanguge", language);
        EXPECT_EQ(Tr(Str::NoticeTitle), text) << language;
    }
    EXPECT_EQ(Fonts::LanguageFont(), "Font/NotoSansThai");

    TitleData::Current().Store("String", "[]");
    // The loop left the language at 6, and the empty list brings the local strings back.
    Preferences::SetInt("ESystemLanguge", 1);
    const Label& label = GameObject::Create("Label").Add<Label>();
    label.Host().Add<UIGetString>(Str::NoticeTitle);
    engine->RunFrame();
    EXPECT_EQ(label.GetText(), "Notice");
}

TEST_F(Core, EveryTextHasAllSixLanguages) {
    // A missing translation would otherwise go unnoticed, because the lookup falls back to
    // English.
    for (const String& row : JsonManager::Ins().StringJson()) {
        for (const std::string* text : {&row.EN, &row.ID, &row.HI, &row.CHS, &row.CHT, &row.TH})
            EXPECT_NE(*text, "") << row.Index;
    }
}

TEST_F(Core, ALoginResetsThePlayerButNotTheClock) {
    UserManager& user = UserManager::Ins();
    EXPECT_EQ(GameObject::Find("UserManager"), &user.Host());
    user.SetVirualCurrencyByType(ECurrency::SS, "12");
    user.SetVirualCurrencyByType(ECurrency::SS, "x");
    // Text that is no number leaves the 12 in place.
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::SS), 12);
    user.ingameData.SetGold(100);
    user.ingameData.SetGold(30);
    // Only the fall from 100 to 30 counts as use, not the rise to 100.
    EXPECT_EQ(user.ingameData.GoldUse, 70);
    user.TimeDistance = TimeSpan::FromHours(2);

    user.Init();
    EXPECT_EQ(user.GetVirualCurrencyByType(ECurrency::SS), 0);
    EXPECT_EQ(user.ingameData.GoldUse, 0);
    EXPECT_EQ(user.nowTime(), start.AddHours(2));
    Preferences::SetString("noticeTodayBan", "soon");
    // A stored date that can't be read counts as yesterday.
    EXPECT_EQ(user.noticeTodayBan(), user.nowTime().AddDays(-1));
}

TEST_F(Core, MusicFadesToTheLastPieceAskedFor) {
    AudioManager& audio = AudioManager::Ins();
    audio.PlayBGM("Game");
    // This is too short for the volume to reach 0.7, so Lobby is asked for in the middle of a
    // fade.
    engine->RunFor(0.6);
    EXPECT_LT(audio.bgmAudio->volume, 0.7f);
    audio.PlayBGM("Lobby");
    engine->RunFor(1.2);
    EXPECT_EQ(audio.bgmAudio->PlayedClip()->Path(), "Audio/BGM/Lobby");
    EXPECT_EQ(audio.bgmAudio->volume, 0.7f);
    // The empty name stops the source, which keeps its clip, and raises its volume again.
    audio.PlayBGM("");
    engine->RunFor(1.2);
    EXPECT_FALSE(audio.bgmAudio->PlayedClip());
    ASSERT_TRUE(audio.bgmAudio->clip);
    EXPECT_EQ(audio.bgmAudio->clip->Path(), "Audio/BGM/Lobby");
    EXPECT_EQ(audio.bgmAudio->volume, 0.7f);
}

TEST_F(Core, EveryEffectExistsAndBattleSoundsNeverCutTheOthers) {
    AudioManager& audio = AudioManager::Ins();
    audio.PlaySFX(PAudioSFX::Click);
    for (const EnumMember& effect : EnumMembers<PAudioSFX>()) {
        EXPECT_TRUE(audio.OnLoadAudioClip("Audio/SFX/" + effect.name)) << effect.name;
        audio.PlayDIR(PAudioSFX::Hit);
    }
    std::map<std::string, int> playing;
    audio.Host().Notify([&](Component& component) {
        const auto* source = dynamic_cast<AudioSource*>(&component);
        if (source && source->PlayedClip()) ++playing[source->PlayedClip()->Path()];
    });
    // Hit was played once for each effect, yet just five sources sound it at once, and the Click
    // from before the loop still plays.
    EXPECT_EQ(playing, (std::map<std::string, int>{{"Audio/SFX/Click", 1}, {"Audio/SFX/Hit", 5}}));
}

TEST_F(Core, CryptionRefusesWhatItWouldDamage) {
    const std::string text(32, 's');
    const std::string hex = Cryption::Encrypt(text);
    EXPECT_EQ(hex.size(), 64u);
    // Both 16-byte halves of the text are the same, so this shows that equal blocks don't encrypt
    // alike.
    EXPECT_NE(hex.substr(0, 32), hex.substr(32));
    EXPECT_EQ(Cryption::Decrypt(" " + hex), text);
    EXPECT_THROW(Cryption::Encrypt(text + "!"), std::invalid_argument);
    // In turn: 65 digits, which make no whole number of bytes; 66 digits, one byte more than the
    // 32; and a start that is not hex.
    for (const std::string& bad : {hex + "a", hex + "ab", "zz" + hex.substr(2)})
        EXPECT_THROW(Cryption::Decrypt(bad), std::invalid_argument);
}

TEST_F(Core, SixDigitDatesThatAreNoneMeanNextYear) {
    EXPECT_EQ(EngineUtil::ConvertIntToDateTime6(EngineUtil::ConvertDateTimeToInt6({2024, 3, 5})), DateTime(2024, 3, 5));
    // 50305 has only five digits, 241305 names month 13, 240230 is 30 February and the last is
    // negative.
    for (const int bad : {50305, 241305, 240230, -240305})
        EXPECT_EQ(EngineUtil::ConvertIntToDateTime6(bad), start.AddYears(1)) << bad;
}

// The classes and stats are numbers on the wire; each names its own text, and an unknown number none.
TEST_F(Core, ClassesStatsAndItemClassesNameTheirTextsAndIcons) {
    JsonManager& strings = JsonManager::Ins();
    // 327 + number gives the text from 3 on, but 1 and 2 are swapped, so a plain offset won't do.
    const std::pair<int, int> classes[] = {{1, 329}, {2, 328}, {3, 330}, {4, 331}, {5, 332}, {6, 333}};
    for (const auto& [number, text] : classes)
        EXPECT_EQ(UIFunctionLib::GetClassString(number), strings.GetString(StringId(text))) << number;
    // Here it is 336 + number, except that 3 and 4 are swapped.
    const std::pair<int, int> stats[] = {{0, 336}, {1, 337}, {2, 338}, {3, 340}, {4, 339}};
    for (const auto& [number, text] : stats)
        EXPECT_EQ(UIFunctionLib::GetStatString(ENFTSlimeStatType(number)), strings.GetString(StringId(text))) << number;
    for (const int unknown : {0, 7, -1}) EXPECT_EQ(UIFunctionLib::GetClassString(unknown), "") << unknown;
    EXPECT_EQ(UIFunctionLib::GetStatString(ENFTSlimeStatType(5)), "");

    EXPECT_EQ(UIFunctionLib::GetIcon(ECurrency::SA), Sprite("UI/SA"));
    EXPECT_EQ(UIFunctionLib::GetIcon(ECurrency::SS), Sprite());
    EXPECT_EQ(UIFunctionLib::GetIcon(EItemClass::ticket), Sprite("UI/Shop/TicketIcon_00"));
    EXPECT_EQ(UIFunctionLib::GetIcon(EItemClass::dividend), Sprite("UI/Shop/NFT_Ticket"));
    for (const EItemClass none : {EItemClass::None, EItemClass::shop, EItemClass::infinitemap})
        EXPECT_EQ(UIFunctionLib::GetIcon(none), Sprite());
}

}  // namespace
