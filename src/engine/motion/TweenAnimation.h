#pragma once

#include "engine/markup/Event.h"
#include "engine/motion/Clip.h"
#include "engine/motion/Tween.h"

namespace tw {

class ClipRun;

/// A tween that a template declares, as <Tween>; see docs/motion.md. The controls are those of Tween.
class TweenAnimation : public Behaviour {
public:
    static void Declare(Binder<TweenAnimation>& bind);

    /// All the tweens with that id on the node or below it, as one. Throws std::invalid_argument when there is none.
    class Group {
    public:
        Group(const Component& root, std::string_view id);

        void Play() const { ForEach(&TweenAnimation::Play); }
        void Pause() const { ForEach(&TweenAnimation::Pause); }
        void Restart() const { ForEach(&TweenAnimation::Restart); }
        void Rewind() const { ForEach(&TweenAnimation::Rewind); }

    private:
        void ForEach(void (TweenAnimation::*control)()) const;

        std::vector<Ref<TweenAnimation>> members;
    };

    void Play() { Handle().Play(); }
    void PlayForward() { Handle().PlayForward(); }
    void PlayBackwards() { Handle().PlayBackwards(); }
    void Pause() { Handle().Pause(); }
    void Restart();
    void Rewind();
    void Complete() { Handle().Complete(); }
    bool IsPlaying() const { return tween.IsPlaying(); }

    void ReadContent(const XmlElement& element, const TemplateScope& scope) override;
    void CopyState(const Component& original, const CopyMap& map) override;

    /// Once, in the creation step.
    Event<> onCreated;
    Event<> onStart;
    Event<> onComplete;
    Event<> onRewind;

private:
    void Awake() override { onCreated(); }
    void OnEnable() override;
    void OnDisable() override;
    const Tween& Handle();

    std::string id;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool autoPlay = true;
    std::optional<bool> unscaled;
    Clip clip;
    std::shared_ptr<ClipRun> run;
    Tween tween;
};

} // namespace tw
