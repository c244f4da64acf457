#pragma once

#include "net/Reply.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Text;

/// Offers to start the battle against the current opponent afresh, for jewels.
class RivalBattleRetryPopup : public AnimatedPopup {
public:
    static void Declare(Binder<RivalBattleRetryPopup>& bind);

    static void Create();

    void OnTop() override;

    /// Refused while the request is out.
    void Close() override;

private:
    /// Whether the player has the jewels. If not, the price turns red, and with `askBuy` the store is offered.
    bool CheckCost(bool askBuy);
    void OnClickBattleRetry();
    void SendRetry(bool mayResend);
    void OnBattleRetry(const Reply& reply, bool mayResend);

    Ref<Text> costText;
    bool processingRetry = false;
};

} // namespace tw
