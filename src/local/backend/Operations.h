#pragma once

#include <optional>
#include <string_view>

#include "local/backend/Context.h"
#include "platform/services/BackendOperations.h"

// The service's own operations. They turn a request down by throwing `PlayFabError`.
namespace local {

// Nothing when the operation is no sign-in.
std::optional<op::LoginResult> SignIn(const Context& context, std::string_view operation, const Json& request);

// The result of any other operation, for a signed-in player.
Json Serve(const Context& context, const std::string& playerId, std::string_view operation, const Json& request);

}  // namespace local
