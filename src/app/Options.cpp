/*
 * Turns command-line words into an Options value. Describe declares the flags for the game or the
 * driver, cxxopts splits the words, and ParseOptions runs each given text through a small parser
 * that returns nothing when the text is unacceptable. That empty result becomes an exception
 * naming the flag, while flags that were not given leave the caller's defaults alone.
 */
#include "app/Options.h"

#include <cstdlib>

#include <cxxopts.hpp>

#include "platform/base/Format.h"
#include "platform/system/Application.h"

namespace {

cxxopts::Options Describe(Program program) {
    const auto text = [] { return cxxopts::value<std::string>(); };
    const bool isDriver = program == Program::Driver;
    cxxopts::Options syntax(isDriver ? "bloopland-drive" : "bloopland",
                            isDriver ? "Plays a script through the game, without a window." : "A slime game.");
    auto add = syntax.set_width(110).add_options();
    add("help", "Print this help");
    add("version", "Print the version");
    add("user-dir",
        isDriver ? "Keep the player's data here (default: a temporary folder)"
                 : "Keep the player's data here (default: the XDG data folder)",
        text(), "DIR");
    add("patch-type", "internal (default), beta or real", text(), "TYPE");
    add("size", "The window's size in pixels", text(), "WxH");
    add("fullscreen", "Fill the screen");
    add("scene", "Start in an art tool: ArtMixer, ModelTest or ArtTest", text(), "NAME");
    // The game's list stops here, so cxxopts rejects a driver flag such as --seed as unknown when
    // the game is given it.
    if (!isDriver) return syntax;
    add("seed", "Seed the random source (default: 1)", text(), "N");
    add("now", "Start the virtual clock here (default: 2026-01-05T09:00:00Z)", text(), "TIME");
    add("language", "EN, ID, HI, CHS, CHT or TH", text(), "CODE");
    add("title-data", "Tables here replace the shipped ones of the same name", text(), "DIR");
    add("shots", "Write pictures here (default: the working folder)", text(), "DIR");
    add("script", "The script", text());
    // A bare word is taken as the script: "play.txt" means the same as "--script play.txt".
    syntax.positional_help("SCRIPT").parse_positional("script");
    return syntax;
}

std::optional<Vec2> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    // "1280x720" passes. A side that is not a number became 0 and fails the minimum of 200, while
    // "800", which is then both front and back, is caught only by the count of pieces.
    if (sides.size() != 2 || std::min(width, height) < 200 || std::max(width, height) > 8192) return std::nullopt;
    return Vec2{float(width), float(height)};
}

std::optional<EPatchType> ParsePatchType(std::string_view text) {
    for (const EnumMember& member : EnumMembers<EPatchType>()) {
        // Only the member's name is lowered, so text with a capital letter never matches.
        if (ToLower(member.name) == text) return EPatchType(member.value);
    }
    return std::nullopt;
}

std::optional<std::string> ParseName(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional(std::string(text));
}

}  // namespace

Options ParseOptions(Program program, const std::vector<std::string>& arguments, Options options) {
    cxxopts::Options syntax = Describe(program);
    // The first slot stands for the program's name, which cxxopts skips; the other pointers borrow
    // from `arguments`, which outlives the parse.
    std::vector<const char*> words{""};
    for (const std::string& argument : arguments) words.push_back(argument.c_str());
    const cxxopts::ParseResult given = syntax.parse(int(words.size()), words.data());
    if (!given.unmatched().empty()) throw std::runtime_error("unexpected argument " + given.unmatched().front());

    const auto read = [&](const std::string& name, auto parse, auto& target) {
        // Also covers the driver's flags in the game: they were never declared there, so their
        // count is 0.
        if (given.count(name) == 0) return;
        const auto& text = given[name].as<std::string>();
        const auto value = parse(text);
        if (!value) throw std::runtime_error(Format("--{0} cannot be \"{1}\"; see --help", name, text));
        target = *value;  // NOLINT(bugprone-optional-value-conversion): targets are plain or optional
    };
    read("user-dir", ParseName, options.engine.userFolder);
    read("patch-type", ParsePatchType, options.patchType);
    read("size", ParseSize, options.engine.screenSize);
    read("scene", ParseName, options.scene);
    read("seed", ParseInt64, options.seed);
    read("now", DateTime::Parse, options.engine.virtualDate);
    read("language", ParseEnum<ESystemLanguge>, options.language);
    read("title-data", ParseName, options.titleDataFolder);
    read("shots", ParseName, options.shotFolder);
    read("script", ParseName, options.script);
    // Or-ing lets the flag turn full screen on, while its absence does not undo a caller's true.
    options.engine.fullscreen |= given.count("fullscreen") > 0;
    if (given.count("version") > 0) options.textToPrint = "Bloopland " + Application::Version() + "\n";
    // Help is written last and so wins over --version. Both come after the reads, so a bad value
    // elsewhere on the line still throws.
    if (given.count("help") > 0) options.textToPrint = syntax.help();
    return options;
}

std::string DefaultUserFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME; "/data" gives
    // "/data/bloopland".
    if (data && *data == '/') return std::string(data) + "/bloopland";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set; choose a folder with --user-dir");
    return std::string(home) + "/.local/share/bloopland";
}
