#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/Driver.h"
#include "local/LocalDynamicLinks.h"
#include "platform/base/Time.h"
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

// `second client SCRIPT` plays the script in a driver process of its own, on the same user folder, while this game
// waits.
const Command kSecondClient("second client", [](Driver& driver, const Arguments& arguments) {
    std::string words[] = {"/proc/self/exe", "--user-dir",           Application::UserFolder(),
                           "--now",          Time::UtcNow().ToIso(), driver.Resolve(arguments.Word(0))};
    std::vector<char*> line;
    for (std::string& word : words) line.push_back(word.data());
    line.push_back(nullptr);

    pid_t client = 0;
    int status = 0;
    if (posix_spawn(&client, line[0], nullptr, nullptr, line.data(), environ) != 0 ||
        waitpid(client, &status, 0) != client || status != 0) {
        throw std::runtime_error("the second client failed");
    }
});

}  // namespace
