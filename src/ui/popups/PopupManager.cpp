/*
 * Keeps the open messages in a stack and draws the last in a single box. ClosePopup hands the
 * removed message to its caller, who runs the callback.
 */
#include "ui/popups/PopupManager.h"

#include "engine/markup/Binder.h"
#include "foundation/UITools.h"
#include "ui/popups/PopupComponent.h"

namespace tw {

TW_BEHAVIOUR(PopupManager, CachedBehaviour)
{
    TW_FIELDS(_popupComponent, popupRoot, currentRoot);
}

void PopupManager::ShowPopup(std::string title, std::string text, PopupType type, SortID sid, uint32_t currencyAmount,
                             Action onYes, Action onNo)
{
    // Copied from the template on first use, then kept for later messages.
    if (!popup) popup = &UITools::AddObject(*popupRoot, *_popupComponent);
    stack.push_back({std::move(title), std::move(text), type, sid, currencyAmount, std::move(onYes), std::move(onNo)});
    popup->SetPopup(stack.back());
}

void PopupManager::ShowPopup(std::string title, std::string text, PopupType type, Action onYes, Action onNo)
{
    // The currency part shows only for CURRENCY, so GOLD and 0 stay unseen with the other types.
    ShowPopup(std::move(title), std::move(text), type, SortID::GOLD, 0, std::move(onYes), std::move(onNo));
}

PopupManager::PopupDescription PopupManager::ClosePopup()
{
    // The default description has empty callbacks, so an answer with nothing open runs nothing.
    if (stack.empty()) return {};
    PopupDescription closed = std::move(stack.back());
    stack.pop_back();
    if (stack.empty())
        popup->Hide();
    else
        popup->SetPopup(stack.back());
    return closed;
}

} // namespace tw
