#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "records/Account.h"

struct Options {
    EngineOptions engine;
    EPatchType patchType = EPatchType::Internal;
    // Empty for the logo.
    std::string scene;

    // The driver's own.
    std::optional<uint64_t> seed;
    std::optional<ESystemLanguge> language;
    std::string titleDataFolder;
    std::string shotFolder = ".";
    std::string script;

    // The answer to --help or --version, which is all there is to do then.
    std::string textToPrint;
};

enum class Program { Game, Driver };

// Lays the arguments over `options`. A bad one throws, with one line that says why.
Options ParseOptions(Program program, const std::vector<std::string>& arguments, Options options = {});
std::string DefaultUserFolder();
