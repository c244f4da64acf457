#pragma once

#include "engine/ui/Button.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Text;
class TextTimer;

/// One of the box-stacking game's slots: free, or counting down until it is.
class RecyclingSlot : public Behaviour {
public:
    static void Declare(Binder<RecyclingSlot>& bind);

    /// With the server time from which it is free.
    void Set(int64_t enableTime);
    bool SlotEnabled() const { return slotEnabled; }

private:
    void Start() override;

    int slotIDX = 0;
    Ref<Text> slotTitle;
    Ref<TextTimer> slotTimer;
    Ref<Node> BlockingGO;
    bool slotEnabled = false;
};

/// Shows the slots of the box-stacking game, and starts a game in the first free one.
class RecyclingGamePopup : public AnimatedPopup {
public:
    static void Declare(Binder<RecyclingGamePopup>& bind);

    /// `onEnd` runs after the popup has closed.
    static void Create(Action onEnd = {});

    /// Starts a game as the button does. `onEnd` runs when the popup shows again after it.
    void OnClickGuideStartGame(Action onEnd);

    /// The first free slot, counted from 1; 0 when none is.
    int CheckEnalbedSlot() const;

private:
    void Init(Action onEnd);
    void OnEnable() override;
    /// The start button looks unable while every slot rests, and still says why when pressed.
    void Update() override;
    void OnClickStartGame();

    std::vector<Ref<RecyclingSlot>> slotList;
    Ref<Pressable> startButton;
    Action onEndPlay;
};

} // namespace tw
