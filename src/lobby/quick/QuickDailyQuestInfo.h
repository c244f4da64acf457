#pragma once

#include "engine/scene/Component.h"

namespace tw {

class FixedText;

/// The lobby's button for the daily quests, with how many of them are done.
class QuickDailyQuestInfo : public Behaviour {
public:
    static void Declare(Binder<QuickDailyQuestInfo>& bind);

    void RefreshQuest();

private:
    void Start() override;
    void OnEnable() override { RefreshQuest(); }
    void OnClickQuestInfo();

    Ref<FixedText> progressText;
};

} // namespace tw
