#include "driver/Driver.h"
#include "local/backend/LocalBackend.h"
#include "platform/base/Math.h"
#include "platform/system/Services.h"

namespace {

local::InjectedFailure ParseFailure(const Arguments& arguments) {
    using enum local::InjectedFailure::Kind;
    const std::string& kind = arguments.Word(1);
    if (kind == "code") return {Code, SaturateToInt(arguments.Number(2))};
    if (kind == "transport") return {Transport};
    if (kind == "garbage") return {Garbage};
    throw std::runtime_error("a call fails by code, transport or garbage");
}

// `fail NAME code N|transport|garbage`, where NAME is a cloud function or an operation such as GetUserInventory.
const Command kFail("fail", [](Driver&, const Arguments& arguments) {
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).FailNext(arguments.Word(0), ParseFailure(arguments));
});

}  // namespace
