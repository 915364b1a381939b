#include "driver/Driver.h"
#include "local/LocalDynamicLinks.h"
#include "platform/system/Application.h"
#include "platform/system/Services.h"

namespace {

// `link URL` delivers a deep link, which the game takes only while it waits for the wallet app.
const Command kLink("link", [](Driver& driver, const Arguments& arguments) {
    dynamic_cast<local::LocalDynamicLinks&>(Services::Get<DynamicLinks>()).Deliver(arguments.TextFrom(0));
    driver.GetEngine().RunFrame();
});

const Command kNetworkOn("network on", [](Driver&, const Arguments&) { Application::SetNetworkReachable(true); });

const Command kNetworkOff("network off", [](Driver&, const Arguments&) { Application::SetNetworkReachable(false); });

}  // namespace
