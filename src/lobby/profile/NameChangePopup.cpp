/*
 * Lets the player type a new nickname, checks it on the device and sends it to the server.
 * OnEndInput leaves its verdict in endCheckName, and OnClickOK sends nothing without a good one.
 * The reply stores the name on success, and decides whether the popup closes.
 */
#include "lobby/profile/NameChangePopup.h"

#include "core/text/Nickname.h"
#include "engine/markup/Binder.h"
#include "engine/ui/InputField.h"
#include "foundation/Localization.h"
#include "lobby/profile/MyinfoUI.h"
#include "net/NetworkManager.h"
#include "signin/account/LoginManager.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

constexpr int RET_NAME_TAKEN = 2;
constexpr int RET_NAME_NOT_ALLOWED = 3;
constexpr int RET_TRY_LATER = 4;

void Toast(std::string_view key)
{
    ToastManager::Instance()->SetToast(Localization::Get(key));
}

/// Whether the popup is to close.
bool OnNicknameReply(const Reply& reply, const std::string& name)
{
    switch (reply.ret) {
    case Ret::SUCCESS:
        // Stored first, because ChangeUsername reads the name back from LoginManager. The screen
        // may be closed by now, hence the check.
        LoginManager::SetNickName(name);
        if (MyinfoUI* screen = MyinfoUI::Instance()) screen->ChangeUsername();
        return true;
    // A taken or refused name keeps the popup open for another attempt, while RET_TRY_LATER closes
    // it.
    case RET_NAME_TAKEN: Toast("nickinputwarn1"); return false;
    case RET_NAME_NOT_ALLOWED: Toast("nickinputwarn2"); return false;
    case RET_TRY_LATER: Toast("plzretry"); return true;
    default: return false;
    }
}

} // namespace

TW_BEHAVIOUR(NameChangePopup, AnimatedPopup)
{
    TW_FIELDS(inputField, noticeText);
    TW_HANDLERS(OnChangedInput, OnEndInput, OnClickOK);
}

void NameChangePopup::Create()
{
    Build<NameChangePopup>("NameChangePopup").Init();
}

void NameChangePopup::Init()
{
    Open();
    inputField->SetCharacterLimit(MAX_NICK_LENGTH);
    inputField->acceptsCharacter = HasOnlyNickLetters;
    inputField->BeginEdit();
}

void NameChangePopup::OnEndInput()
{
    const std::string& name = inputField->GetText();
    // Cleared before the checks, so that each early return leaves the name refused.
    endCheckName = false;
    if (CountCharacters(name) < MIN_NICK_LENGTH) return ShowNotice("plzinputnick");
    if (!CheckNick(name).empty()) return ShowNotice("nickinputwarn2");
    endCheckName = true;
    noticeText->SetActive(false);
}

void NameChangePopup::OnClickOK()
{
    const std::string& name = inputField->GetText();
    if (name.empty()) ShowNotice("plzinputnick");
    // ButtonActivity is asked only once the name has passed.
    if (!endCheckName || !ButtonActivity()) return;

    // The name is copied, as the field's text may change before the reply comes. OnNicknameReply
    // runs before the popup is tested, so a successful name is stored even if the popup has gone.
    const auto onReply = [name, popup = Ref<NameChangePopup>(this)](const Reply& reply) {
        if (OnNicknameReply(reply, name) && popup) popup->Close();
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::SET_NICKNAME, {{"userName", name}}, onReply);
}

void NameChangePopup::ShowNotice(std::string_view key)
{
    noticeText->SetText(Localization::Get(key));
    noticeText->SetActive(true);
}

} // namespace tw
