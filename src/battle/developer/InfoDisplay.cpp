/*
 * Runs the developers' overlay, which opens and closes as one and tests vibrations. Text is turned
 * into timings when its editing ends, and the toggle sets the repeat value; OnClickVibrate sends
 * the two as last stored, without reading the inputs again.
 */
#include "battle/developer/InfoDisplay.h"

#include "battle/developer/FishTestInfo.h"
#include "core/Strings.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <cstdlib>

namespace tw {

namespace {
constexpr float OPEN_ANGLE = 180;
constexpr int REPEAT_FROM = 1;
constexpr int NO_REPEAT = -1;
} // namespace

TW_BEHAVIOUR(InfoDisplay, Behaviour)
{
    TW_FIELDS(fishInfo, btnTrans, displayGO, patternGO, patternText, repeatToggle);
    TW_HANDLERS(OnClick, OnChangedRepeat, OnEndInputPattern, OnClickVibrate, OnClickStop);
}

void InfoDisplay::CreateIfAsked([[maybe_unused]] Node& parent)
{
#ifndef NDEBUG
    // The variable just has to exist; its value is not looked at. With NDEBUG defined the body is
    // empty, which is why `parent` may go unused.
    if (std::getenv("TIDEWHIRL_DEVELOPER")) Instantiate("InfoDisplay", parent);
#endif
}

void InfoDisplay::OnEnable()
{
    repeatToggle->SetIsOn(true);
}

void InfoDisplay::OnClick()
{
    const bool open = !displayGO->ActiveInHierarchy();
    btnTrans->SetLocalEuler({0, 0, open ? OPEN_ANGLE : 0});
    displayGO->SetActive(open);
    patternGO->SetActive(open);
}

void InfoDisplay::OnChangedRepeat(bool isOn)
{
    patternRepeat = isOn ? REPEAT_FROM : NO_REPEAT;
}

void InfoDisplay::OnEndInputPattern()
{
    // Cleared before parsing, so a bad entry such as "100 x 50" leaves no pattern instead of the
    // previous one.
    patternValues.reset();
    Vibration::Timings timings;
    for (const std::string_view part : Split(patternText->GetText(), ' ')) {
        const auto millis = ParseNumber<int64_t>(part);
        if (!millis) return;
        timings.push_back(*millis);
    }
    // An empty list is not stored, so patternValues holds either nothing or at least one number.
    if (!timings.empty()) patternValues = std::move(timings);
}

void InfoDisplay::OnClickVibrate()
{
    Vibration::Instance()->VibrateCustom(patternValues, patternRepeat);
}

void InfoDisplay::OnClickStop()
{
    Vibration::Instance()->Cancel(true);
}

} // namespace tw
