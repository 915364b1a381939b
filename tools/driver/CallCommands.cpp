#include <cstdio>
#include <optional>

#include "driver/Driver.h"
#include "platform/base/Json.h"
#include "platform/services/Backend.h"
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
    std::puts(answer->c_str());
    lastAnswer = std::move(answer);
});

// `refused` fails unless the last call was turned down: by the service's error or by a cloud function's server code.
const Command kRefused("refused", [](Driver&, const Arguments&) {
    if (!lastAnswer) throw std::runtime_error("no call has been answered");
    const Json answer = Json::Parse(*lastAnswer);
    if (!answer["Error"].IsNull()) return;
    const Json& code = answer["Result"]["FunctionResult"]["ErrorCode"];
    if (code.IsNumber() && code.AsInt() != 0) return;
    throw std::runtime_error("the call was granted: " + lastAnswer->substr(0, 300));
});

}  // namespace
