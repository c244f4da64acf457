#pragma once

#include "core/kinds/SortID.h"
#include "foundation/Singleton.h"

namespace tw {

class PopupComponent;

/// The message box's buttons. CURRENCY is YES_NO with a price.
enum class PopupType { YES_NO, OK, CURRENCY };

/// Owns the game's one message box, and knows where popups are built.
class PopupManager : public SingletonBehaviour<PopupManager> {
public:
    static void Declare(Binder<PopupManager>& bind);

    struct PopupDescription {
        std::string title;
        std::string text;
        PopupType type = PopupType::OK;
        SortID sid = SortID::GOLD;
        uint32_t currencyAmount = 0;
        Action onYes;
        Action onNo;
    };

    /// OK and Yes run `onYes`, No runs `onNo`, both after the box has closed. An empty title shows the general heading.
    /// A box that is showing makes way, and comes back when this one has been answered.
    void ShowPopup(std::string title, std::string text, PopupType type, SortID sid, uint32_t currencyAmount,
                   Action onYes = {}, Action onNo = {});

    /// The same without a price.
    void ShowPopup(std::string title, std::string text, PopupType type, Action onYes = {}, Action onNo = {});

    /// Takes the showing box away, and gives what it was.
    PopupDescription ClosePopup();

    Node& CurrentRoot() const { return *currentRoot; }

private:
    Ref<PopupComponent> _popupComponent;
    Ref<Node> popupRoot;
    Ref<Node> currentRoot;

    Ref<PopupComponent> popup;
    /// The last one is showing.
    std::vector<PopupDescription> stack;
};

} // namespace tw
