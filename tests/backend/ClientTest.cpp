/*
 * Builds the test bed around the real client: fakes are registered as services, then the core is
 * set up and the JSON data loaded. The helpers read or press what is open on the top popup layer.
 * Tests compare `heard` and Messages(), and call Clear() between steps so that nothing carries
 * over.
 */
#include "backend/ClientTest.h"

#include "core/Registry.h"
#include "core/scenes/LoadManager.h"
#include "platform/base/Lists.h"
#include "platform/system/Services.h"
#include "platform/ui/Button.h"

namespace {

template <class Interface, class Fake>
Fake& Provide() {
    const auto fake = std::make_shared<Fake>();
    Services::Provide<Interface>(fake);
    return *fake;
}

template <class Widget>
std::vector<Widget*> OnTopLayer(const std::vector<std::string_view>& names) {
    GameObject* layer = GameObject::FindWithTag(EnumName(PopupCanvasType::Popup_Top));
    std::vector<Widget*> widgets = layer ? layer->GetAllInChildren<Widget>() : std::vector<Widget*>();
    std::erase_if(widgets, [&](const Widget* widget) { return !widget->IsLive() || !Has(names, widget->Host().name); });
    return widgets;
}

}  // namespace

// The fakes are declared before `client` in the class, so they are registered by the time
// PlayFabManager::Ins() runs for it.
ClientTest::ClientTest()
    : backend(Provide<Backend, FakeBackend>()),
      analytics(Provide<Analytics, FakeAnalytics>()),
      playGames(Provide<PlayGames, FakePlayGames>()),
      facebook(Provide<FacebookLogin, FakeFacebook>()),
      store(Provide<Store, FakeStore>()) {
    RegisterCore(EPatchType::Internal);
    JsonManager::Ins().LoadJson();
    LoadManager::nextScene = SceneType::Lobby;
    user.userNumber = "P1";
}

void ClientTest::Note(const std::string& text) {
    heard.push_back(PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxYes) ? text + " after popup" : text);
}

void ClientTest::Clear() {
    PopupBox::Ins().AllClose();
    engine->RunFrame();
    backend.requests.clear();
    heard.clear();
    // Faults are checked before the reset, which would forget them.
    EXPECT_THAT(Log::Faults(), IsEmpty());
    Log::Reset();
}

std::vector<std::string> ClientTest::Messages() {
    engine->RunFrame(0);
    std::vector<std::string> texts;
    for (const Label* label : OnTopLayer<Label>({"desc", "Notice_Text"})) texts.push_back(label->GetText());
    return texts;
}

void ClientTest::Press(std::string_view button) {
    const std::vector<Button*> buttons = OnTopLayer<Button>({button});
    // A failed assertion leaves just this helper; the calling test goes on.
    ASSERT_THAT(buttons, testing::Not(IsEmpty()));
    buttons.back()->onClick.Publish();
    engine->RunFrame(0);
}
