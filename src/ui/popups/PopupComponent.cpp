/*
 * Draws the message that PopupManager hands over and turns the buttons into its callbacks.
 * SetPopup sets every part anew, because one box serves all messages in turn. Both buttons go
 * through ClosePopup, which hides the box or refills it with the message beneath.
 */
#include "ui/popups/PopupComponent.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(PopupComponent, CachedBehaviour)
{
    TW_FIELDS(title, text, okButton, yesButton, noButton, currency, currencyIcon, currencyAmount);
    TW_HANDLERS(OnYes, OnNo);
}

void PopupComponent::SetPopup(const PopupManager::PopupDescription& desc)
{
    type = desc.type;
    title->SetText(desc.title.empty() ? Localization::Get("noticepopup") : desc.title);
    text->SetText(desc.text);
    okButton->SetActive(type == PopupType::OK);
    yesButton->SetActive(type != PopupType::OK);
    noButton->SetActive(type != PopupType::OK);
    currency->SetActive(type == PopupType::CURRENCY);
    currencyAmount->SetText(std::to_string(desc.currencyAmount));
    currencyIcon->SetSprite(UIManager::CurrencyIconName(desc.sid));

    SetActive(true);
    // A box that is refilled is already on the stack, and Hide pops it only once.
    if (!StackManager::Contains(*this)) StackManager::Push(*this, false);
}

void PopupComponent::Hide()
{
    SetActive(false);
    StackManager::Pop(*this);
}

void PopupComponent::OnYes()
{
    // Closing comes first because onYes may show another message, which a later ClosePopup would
    // take away instead.
    const Action onYes = PopupManager::Instance()->ClosePopup().onYes;
    SoundManager::Instance()->PlayPositive();
    if (onYes) onYes();
}

void PopupComponent::OnNo()
{
    const Action onNo = PopupManager::Instance()->ClosePopup().onNo;
    SoundManager::Instance()->PlayNagative();
    if (onNo) onNo();
}

} // namespace tw
