#include <cstdio>
#include <optional>

#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/services/Backend.h"
#include "platform/services/BackendRecords.h"
#include "platform/system/Services.h"

namespace {

// The answer of the last `call`.
std::optional<std::string> lastAnswer;

// `call OPERATION JSON` sends the request text as it stands, under the signed-in player's session, the way a modified
// client could, and prints the answer.
const Command kCall("call", [](Driver& driver, const Arguments& arguments) {
    const std::string& operation = arguments.Word(0);
    const std::string request = Join({arguments.words.begin() + 1, arguments.words.end()}, " ");
    if (request.empty()) throw std::runtime_error("a call needs its request as JSON");
    lastAnswer.reset();
    std::optional<std::string> answer;
    Services::Get<Backend>().Send(operation, request, [&answer](const std::string& text) { answer = text; });
    driver.Await("the answer to " + operation, [&answer] { return answer.has_value(); });
    // A fault ends the wait without an answer, and fails the line.
    if (!answer) return;
    std::puts(answer->c_str());
    lastAnswer = std::move(answer);
});

// `refused [CODE]` fails unless the last call was turned down: by the service's error or by a cloud function's server
// code, which must be CODE when it is given.
const Command kRefused("refused", [](Driver&, const Arguments& arguments) {
    if (!lastAnswer) throw std::runtime_error("no call has been answered");
    const auto answer = FromJsonText<BackendAnswer>(*lastAnswer);
    const Json& serverCode = answer.Result["FunctionResult"]["ErrorCode"];
    const int code = answer.Error ? int(answer.Error->Error) : serverCode.IsNumber() ? serverCode.AsInt() : 0;
    if (code == 0) throw std::runtime_error("the call was granted: " + lastAnswer->substr(0, 300));
    if (arguments.words.empty() || code == int(arguments.Number(0))) return;
    throw std::runtime_error(Format("the call was refused with {0}, not {1}", code, arguments.Word(0)));
});

}  // namespace
