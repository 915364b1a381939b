/*
 * Checks a nickname while it is typed and sends it to the backend. Each edit cuts the text to the
 * limit, then refreshes the verdict, the create button and the size display. The popup does not
 * close itself on success, since the login scene does that when the answer arrives.
 */
#include "core/login/PopupBoxNickname.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/strings/StringFilter.h"
#include "platform/base/Format.h"
#include "strings/Login.h"

void PopupBoxNickname::Build() {
    const ui::Node mascot = ui::Icon("UI/Title/Mascot", 170).Origin(Anchor::Bottom);
    Motion::Squish(*mascot.object);
    ui::Dialog(*this, Str::NicknameTitle,
               {
                   mascot,
                   ui::Body(Str::NicknamePrompt),
                   ui::Row({
                               ui::InputField(inputFieldNickName, Str::NicknameHint)
                                   .OnChange(this, &PopupBoxNickname::NickNameInputFieldChanged),
                               ui::Label(txSize).Muted().Width(120),
                           })
                       .FillX(),
                   ui::Body(txCheck).FontSize(30).FillX().Height(84),
                   ui::Button(btCreate, Str::NicknameCreate).OnClick(this, &PopupBoxNickname::OnClickNickNameCreate),
               })
        .Width(920)
        .Gap(20);
    inputFieldNickName->onEndEdit.Subscribe(this, &PopupBoxNickname::NickNameInputFieldEnd);
}

void PopupBoxNickname::OnStart() {
    StringFilter::Ins().Init();
    ShowSize();
}

bool PopupBoxNickname::NickNameStringCheck() {
    const std::string name = inputFieldNickName->GetText();
    const int length = Utf16Length(name);
    // The length counts UTF-16 units, as the limits do, and a space anywhere in the name refuses
    // it.
    const bool acceptable = StringFilter::Ins().IsValid(FILTER_TYPE::NICKNAME, name) && length <= NICKNAME_MAX_SIZE &&
                            length >= NICKNAME_MIN_SIZE && !Contains(name, " ");
    txCheck->SetText(acceptable ? Str::NicknameAccepted : Str::NicknameRefused);
    txCheck->SetColor(acceptable ? Palette::Good : Palette::Bad);
    btCreate->SetInteractable(acceptable);
    return acceptable;
}

// Cuts whole characters, so that no half of one is left at the limit.
void PopupBoxNickname::NickNameInputFieldChanged(const std::string& name) {
    // The first cut counts code points, the loop UTF-16 units. Ten emoji of two units each pass
    // the first cut with 20 units, and the loop then drops two of them to reach 16.
    std::u32string kept = DecodeUtf8(name).substr(0, NICKNAME_MAX_SIZE);
    while (Utf16Length(EncodeUtf8(kept)) > NICKNAME_MAX_SIZE) kept.pop_back();
    // Writes back only a name that is too long. If that raises another change, the shortened name
    // fits and is not written again.
    if (Utf16Length(name) > NICKNAME_MAX_SIZE) inputFieldNickName->SetText(EncodeUtf8(kept));
    NickNameInputFieldEnd();
}

void PopupBoxNickname::NickNameInputFieldEnd() {
    NickNameStringCheck();
    ShowSize();
}

void PopupBoxNickname::OnClickNickNameCreate() {
    // Checks again, since the text is read afresh here. The button then stays off until the next
    // edit runs the check, so a second click cannot repeat the request.
    if (!NickNameStringCheck()) return;
    btCreate->SetInteractable(false);
    UserManager::Ins().OnLoadingTextInLogin.Publish(true);
    PlayFabManager::Ins().NickNameCreateReq(inputFieldNickName->GetText());
    UserManager::Ins().LoadingSetActive(true);
}

void PopupBoxNickname::ShowSize() {
    txSize->SetText(Format("({0}/{1})", Utf16Length(inputFieldNickName->GetText()), NICKNAME_MAX_SIZE));
}
