#pragma once

#include "engine/ui/Text.h"
#include "foundation/UtcTime.h"

namespace tw {

enum class Timer_Display_Type { DAY_HOUR_MIN, HOUR_MIN_SEC, HOUR_MIN, MIN_SEC, SEC, FREE_HOUR, FREE_DAY, MULTI_DAY };

/// The remaining time in that form. An empty format stands for the form's own.
std::string CountdownText(TimeSpan span, Timer_Display_Type type, std::string_view format = {});

/// A label that counts down to a moment on the server's clock.
class TextTimer : public Behaviour {
public:
    static void Declare(Binder<TextTimer>& bind);

    /// Refreshes every `elapsed` milliseconds. An end that has passed only runs the callback, at once.
    void StartTimer(int64_t endMillisec, Action expireEvent, Timer_Display_Type dtype, std::string format = {},
                    float elapsed = MILLIS_PER_SECOND);

    /// The label keeps its text.
    void StopTimer();

    /// The label takes the colour at the first refresh with at most that many seconds left, whole days aside.
    void SetTimeColor(int64_t remainSec, Color color) { warning = {remainSec, color}; }

    /// For a text of the caller's own while no countdown runs.
    void SetTimerString(std::string_view text) { Label().SetText(text); }

    /// The minutes and seconds that remain, in seconds; hours do not count.
    int GetRemainSec() const;

private:
    struct Warning {
        int64_t remainSec;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Text& Label();
    void Run();
    void Refresh();
    void Show(TimeSpan span) { SetTimerString(CountdownText(span, displaytype, m_format)); }

    Ref<Text> timerText;
    /// Hiding the label suspends the countdown, and an end that passes meanwhile runs no callback.
    bool destroyOnDisabled = true;

    int64_t expireMSec = 0;
    Timer_Display_Type displaytype{};
    std::string m_format;
    Action expired;
    double tickSeconds = 1;
    /// On the frame loop's real clock; none while no countdown runs.
    std::optional<double> nextTick;
    std::optional<Warning> warning;
    bool stopOnDisable = false;
};

} // namespace tw
