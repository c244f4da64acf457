/*
 * Collects the consents that must be given before the first login, and the choices about
 * notifications. Each toggle's handler ends in Refresh, which derives the confirm blocker and the
 * agree-all toggle from the four single toggles. Confirming saves the notification choices first,
 * then stores the two consents in the preferences and raises checkAgree. The boot chain polls that
 * flag and destroys the popup once it is set.
 */
#include "signin/title/TermPopup.h"

#include "data/GameSettings.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameInfo.h"
#include "foundation/Localization.h"
#include "foundation/MUtil.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "signin/settings/LegalPopup.h"
#include "signin/settings/PushConsent.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

constexpr std::string_view AGREE_TERM = "AGREE_TERM";
constexpr std::string_view AGREE_PRIVACY = "AGREE_PRIVACY";

void OpenBoardPage(int page)
{
    const std::string& host = GameInfo::Current().webHost;
    LegalPopup::ShowPageOrText(
        host.empty() ? "" : Format("{0}/gb5/bbs/board.php?bo_table=tdwhrl_terms&wr_id={1}", host, page));
}

} // namespace

TW_BEHAVIOUR(TermPopup, CachedBehaviour)
{
    TW_FIELDS(termToggle, privacyToggle, pushToggle, nightPushToggle, agreeAllToggle, blockingConfirmGO,
              blockingAgreeGO);
    TW_HANDLERS(OnTermValueChanged, OnPrivacyValueChanged, OnPushValueChanged, OnNightPushValueChanged, OnClickAgreeAll,
                OnConfirmBtn, OnCloseBtn, OnClickViewTerm, OnClickViewPrivacy);
}

TermPopup& TermPopup::Create()
{
    return Instantiate<TermPopup>("TermPopup", PopupManager::Instance()->CurrentRoot());
}

bool TermPopup::AlreadyAgree()
{
    // Both must be stored as 1; if one is missing, the popup asks for both again.
    return Platform::Preferences().GetInt(AGREE_TERM) == 1 && Platform::Preferences().GetInt(AGREE_PRIVACY) == 1;
}

bool TermPopup::HasBothConsents() const
{
    return termToggle->IsOn() && privacyToggle->IsOn();
}

void TermPopup::Refresh()
{
    // The terms and the privacy policy alone decide whether confirming is blocked. With those two
    // on and the night toggle off, the player can confirm although agree-all shows off.
    blockingConfirmGO->SetActive(!HasBothConsents());
    agreeAllToggle->SetIsOn(HasBothConsents() && pushToggle->IsOn() && nightPushToggle->IsOn());
}

void TermPopup::OnTermValueChanged(bool)
{
    Refresh();
}

void TermPopup::OnPrivacyValueChanged(bool)
{
    Refresh();
}

void TermPopup::OnPushValueChanged(bool on)
{
    // The other toggle is handed over along with the new value, so Refresh has to come afterwards
    // to read the final state of both.
    PushConsent::SetPush(on, *nightPushToggle);
    Refresh();
}

void TermPopup::OnNightPushValueChanged(bool on)
{
    PushConsent::SetNight(on, *pushToggle);
    Refresh();
}

void TermPopup::OnClickAgreeAll()
{
    // The target is read once, before the loop. Changing a toggle can run its handler, whose
    // Refresh rewrites agreeAllToggle, so reading it again inside the loop could flip the value
    // midway.
    const bool on = !agreeAllToggle->IsOn();
    for (const Ref<Toggle>& toggle : {termToggle, privacyToggle, pushToggle, nightPushToggle}) toggle->SetIsOn(on);
}

void TermPopup::OnConfirmBtn()
{
    constexpr float TOAST_SECONDS = 2;

    if (!HasBothConsents()) return ToastManager::Instance()->SetToast(Localization::Get("termwarn1"));
    // Both blockers go up before the wait below, during which the popup is still on screen.
    blockingConfirmGO->SetActive(true);
    blockingAgreeGO->SetActive(true);

    // The choices are saved first because PushNoti and PushConsent::Current are read straight
    // after.
    GameManager::SetPushNoti(pushToggle->IsOn());
    GameManager::SetNightNoti(nightPushToggle->IsOn());
    // With push off there is nothing to announce, so the consents are recorded without a wait.
    if (!GameManager::PushNoti()) return Record();

    // The empty consent stands for the state before, as the player had made no choice yet.
    // Recording waits two seconds, since it makes the boot chain destroy the popup and go on.
    PushConsent::AnnounceChange({}, PushConsent::Current());
    After(TOAST_SECONDS, [this] { Record(); });
}

void TermPopup::Record()
{
    Platform::Preferences().SetInt(AGREE_TERM, 1);
    Platform::Preferences().SetInt(AGREE_PRIVACY, 1);
    // This ends the wait in the boot chain's AskForTerms. It is set last, when both consents have
    // been handed to the preferences.
    checkAgree = true;
}

void TermPopup::OnCloseBtn()
{
    // Leaving without consent ends the game and stores nothing, so the next start asks again.
    MUtil::QuitGame();
}

void TermPopup::OnClickViewTerm()
{
    constexpr int TERMS_PAGE = 1;
    OpenBoardPage(TERMS_PAGE);
}

void TermPopup::OnClickViewPrivacy()
{
    constexpr int PRIVACY_PAGE = 3;
    OpenBoardPage(PRIVACY_PAGE);
}

} // namespace tw
