#pragma once

#include "driver/Angler.h"

namespace tw {

/// Does what the tutorial asks, through the pointer alone.
class Pupil {
public:
    /// Plays on until the condition holds.
    void PlayUntil(const std::function<bool()>& condition) const;

    /// Plays until the guide has come to that step.
    void PlayTo(int32_t guideID) const;
    void PlayToTheEnd() const;

    Angler::Style style = Angler::Style::SKILLED;

    /// Without it every talk is skipped.
    bool reads = false;

    /// Called before each tap with what is about to be answered: a line's key, or the name of a page or popup.
    std::function<void(const std::string&)> onSight;

private:
    bool Answer(std::string_view path, const std::string& sight) const;
    void Act(const std::function<bool()>& stop) const;
};

/// The guide id of the step that is playing; 0 for none.
int32_t CurrentStep();

} // namespace tw
