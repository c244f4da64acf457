/*
 * Writes the time left until a stored end moment into a label, at steady ticks. StartTimer begins
 * the ticks, LateUpdate waits for the next one, and Refresh does the work and ends the countdown
 * once the time is negative. nextTick holds a value just while the countdown runs, and
 * stopOnDisable remembers that hiding the label suspended it.
 */
#include "ui/widgets/TextTimer.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "foundation/Localization.h"

namespace tw {

namespace {
constexpr std::string_view THREE_FORMAT = "{0:d2}:{1:d2}:{2:d2}";
constexpr std::string_view TWO_FORMAT = "{0:d2}:{1:d2}";
constexpr std::string_view ONE_FORMAT = "{0}";

constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_MINUTE = 60;
} // namespace

std::string CountdownText(TimeSpan span, Timer_Display_Type type, std::string_view format)
{
    const auto fill = [format](std::string_view usual, const auto&... values) {
        return Format(format.empty() ? usual : format, values...);
    };
    const int d = span.Days(), h = span.Hours(), m = span.Minutes(), s = span.Seconds();
    using enum Timer_Display_Type;
    switch (type) {
    case DAY_HOUR_MIN: return fill(THREE_FORMAT, d, h, m);
    case HOUR_MIN_SEC: return fill(THREE_FORMAT, h, m, s);
    case HOUR_MIN: return fill(TWO_FORMAT, h, m);
    // Hours go into the minutes but days are dropped: 1 day, 2 hours, 5 minutes and 7 seconds give
    // 125:07.
    case MIN_SEC: return fill(TWO_FORMAT, h * MINUTES_PER_HOUR + m, s);
    case SEC: return fill(ONE_FORMAT, m * SECONDS_PER_MINUTE + s);
    case FREE_HOUR:
        return h > 0 ? Format(THREE_FORMAT, h, m, s) : m > 0 ? Format(TWO_FORMAT, m, s) : Format(ONE_FORMAT, s);
    case FREE_DAY:
        return fill(ONE_FORMAT,
                    d > 0 ? Localization::Get("remaintimeformat", d, h, m, s) : Format(THREE_FORMAT, h, m, s));
    case MULTI_DAY:
        // From two days on the days alone are named; below that they turn into hours, so 1 day and
        // 3 hours start with 27.
        return d > 1 ? Localization::Get("dayremain", fill(ONE_FORMAT, d))
                     : fill(THREE_FORMAT, d * HOURS_PER_DAY + h, m, s);
    }
    return {};
}

TW_BEHAVIOUR(TextTimer, Behaviour)
{
    TW_FIELDS(destroyOnDisabled);
    TW_OPTIONAL(timerText);
}

void TextTimer::StartTimer(int64_t endMillisec, Action expireEvent, Timer_Display_Type dtype, std::string format,
                           float elapsed)
{
    if (endMillisec < UtcTime::NowMillis()) {
        if (expireEvent) expireEvent();
        return;
    }
    expireMSec = endMillisec;
    expired = std::move(expireEvent);
    displaytype = dtype;
    m_format = std::move(format);
    tickSeconds = double(elapsed) / MILLIS_PER_SECOND;
    Run();
}

void TextTimer::StopTimer()
{
    nextTick.reset();
    stopOnDisable = false;
}

int TextTimer::GetRemainSec() const
{
    const TimeSpan span = UtcTime::GetRemainTimeSpan(expireMSec);
    return span.Minutes() * SECONDS_PER_MINUTE + span.Seconds();
}

void TextTimer::OnEnable()
{
    // A countdown goes on here if OnDisable suspended it; StopTimer clears the flag, so one that
    // was stopped while hidden stays stopped.
    if (!std::exchange(stopOnDisable, false)) return;
    if (expireMSec >= UtcTime::NowMillis()) return Run();
    StopTimer();
    Show({});
}

void TextTimer::OnDisable()
{
    if (!destroyOnDisabled || !nextTick) return;
    nextTick.reset();
    stopOnDisable = true;
}

void TextTimer::LateUpdate()
{
    // With ticks of one second, one due at 10 and a frame at 12.3, the next falls due at 13.
    const double now = Time::UnscaledNow();
    if (!nextTick || now < *nextTick) return;
    // Ticks keep their beat, and those that were missed merge into this one.
    nextTick = now + tickSeconds - std::fmod(now - *nextTick, tickSeconds);
    Refresh();
}

Text& TextTimer::Label()
{
    if (!timerText) timerText = Get<Text>();
    return *timerText;
}

void TextTimer::Run()
{
    nextTick = Time::UnscaledNow() + tickSeconds;
    Refresh();
}

void TextTimer::Refresh()
{
    const TimeSpan span = UtcTime::GetRemainTimeSpan(expireMSec);
    // The warning is cleared as it is used, so it colours the label once. Whole days are taken off
    // first: 1 day and 5 seconds count as 5.
    if (warning && warning->remainSec >= span.millis % MILLIS_PER_DAY / MILLIS_PER_SECOND)
        Label().SetColor(std::exchange(warning, std::nullopt)->color);
    if (span.millis >= 0) return Show(span);

    // The countdown ends before the callback runs, because that may call StartTimer, and a later
    // stop would cancel the new one. The copy keeps the callback alive while StartTimer replaces
    // the stored one.
    StopTimer();
    Show({});
    if (const Action callback = expired) callback();
}

} // namespace tw
