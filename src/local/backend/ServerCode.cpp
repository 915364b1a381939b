/*
 * Collects each code into one registry as it is constructed, serves that registry as table rows,
 * and turns a failed requirement into a thrown `Refusal` that carries only the number.
 */
#include "local/backend/ServerCode.h"

#include <map>

namespace local {
namespace {

// A function, since codes are made during static initialisation.
std::multimap<int, StringId>& DefinedCodes() {
    // A multimap keeps two codes that share a number, and yields the rows in ascending order of
    // number.
    static std::multimap<int, StringId> codes;
    return codes;
}

}  // namespace

ServerCode::ServerCode(int code, StringId text) : number(code) {
    DefinedCodes().emplace(code, text);
}

std::vector<ServerErrorCode> ServerCode::Table() {
    std::vector<ServerErrorCode> rows;
    for (const auto& [code, text] : DefinedCodes()) rows.push_back({code, text});
    return rows;
}

void Refuse(const ServerCode& code) {
    throw Refusal{code.number};
}

void Require(bool condition, const ServerCode& otherwise) {
    if (!condition) Refuse(otherwise);
}

}  // namespace local
