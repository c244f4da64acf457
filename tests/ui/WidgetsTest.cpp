/*
 * Checks the small text, timer, fill and animation widgets one at a time, without the UI managers.
 * Build parses a piece of markup, remembers its root and returns the behaviour under test; Shown
 * then reads the text of the root built last. Two clocks matter: RunFor advances frames, while
 * countdowns measure what is left against the wall clock, which Pass moves. Callbacks made by
 * Counting add one to a shared count, and other callbacks add ten, so that a sum such as 11 tells
 * which of them ran.
 */
#include "engine/markup/Template.h"
#include "support/FakePlatformTest.h"
#include "ui/widgets/AniController.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/CounterText.h"
#include "ui/widgets/Filler.h"
#include "ui/widgets/FixedText.h"
#include "ui/widgets/TimerUI.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {
namespace {

using enum Timer_Display_Type;

class SmallWidgets : public FakePlatformTest {
protected:
    // Replaces root, so Shown follows the newest tree. The outermost node of the markup must carry
    // T.
    template <class T>
    T& Build(std::string_view markup)
    {
        root = &Instantiate(Template::Parse(markup), Scene::Root());
        return *root->Get<T>();
    }

    std::string Shown() const { return root->GetInChildren<Text>()->GetText(); }

    /// Moves the wall clock on, and lets a countdown tick.
    static void Pass(int64_t millis)
    {
        Clock().now += millis;
        RunFor(1.1f);
    }

    Action Counting()
    {
        return [this] { ++calls; };
    }

    Ref<Node> root;
    int calls = 0;
};

TEST_F(SmallWidgets, AFixedTextNeedsAFormatForAllButAPlainValue)
{
    Build<FixedText>("<Text behaviour='FixedText' textFormat='x{0}'/>").SetText(5);
    EXPECT_EQ(Shown(), "x5");
    auto& bare = Build<FixedText>("<Text behaviour='FixedText' literal='old'/>");
    // Without a format neither the text nor the colour may change. SetValue needs no format and
    // writes the bare number.
    bare.SetColorText(Color::RED, 5);
    EXPECT_EQ(Shown(), "old");
    EXPECT_EQ(bare.Label().GetColor(), Color::WHITE);
    bare.SetValue(5);
    EXPECT_EQ(Shown(), "5");
}

TEST_F(SmallWidgets, AFixedTextKeepsItsValuesInAnotherLanguage)
{
    Localization::LoadCSV("KEY,KO,DE,EN\nfish,{0},{0} Fische,{0} fish\n");
    Localization::SetLanguage("EN");
    Build<FixedText>("<Text behaviour='FixedText' formatKey='fish'/>").SetText(3);
    EXPECT_EQ(Shown(), "3 fish");
    // Changing the language must fill the new format with the value 3 given earlier, without
    // another SetText.
    Localization::SetLanguage("DE");
    EXPECT_EQ(Shown(), "3 Fische");
}

TEST_F(SmallWidgets, ACounterEasesThroughWholeNumbersToTheExactEnd)
{
    for (const auto& [ease, half] : {std::pair{"linear", "500.0"}, {"easeInQuad", "250.0"}, {"easeOutQuad", "750.0"}}) {
        // The doubled braces survive Format as single ones and reach the widget as its own
        // pattern, with one decimal.
        auto& counter = Build<CounterText>(Format(
            "<Text behaviour='FixedText CounterText' textFormat='{{0:F1}}' playTime='1' easeType='{0}'/>", ease));
        Step();
        counter.SetCounter(0, 1000.5f);
        counter.Play();
        EXPECT_EQ(Shown(), "0.0");
        RunFor(0.5f);
        // Values on the way are cut to whole numbers, which the decimal shows: half of 1000.5 is
        // 500.25 and appears as 500.0. The end value is shown uncut.
        EXPECT_EQ(Shown(), half);
        RunFor(0.6f);
        EXPECT_EQ(Shown(), "1000.5");
        EXPECT_FALSE(counter.IsPlaying());
    }
}

TEST_F(SmallWidgets, AFillerFinishesOnceInRealTime)
{
    // With game time stopped, the filler can only advance by real time.
    Time::SetScale(0);
    for (const bool inverse : {false, true}) {
        auto& filler = Build<Filler>(Format(
            "<Panel behaviour='Filler' fillTime='2' fillOnEnable='true' inverse='{0}'/>", inverse ? "true" : "false"));
        // The count is shared by both rounds, so it starts again for the second.
        calls = 0;
        filler.onFinish.Connect(Counting());
        RunFor(0.5f);
        // A quarter of the two seconds has passed: 0.25 filled, or 0.75 when it runs backwards.
        EXPECT_NEAR(filler.Get<Image>()->FillAmount(), inverse ? 0.75f : 0.25f, 0.02f);
        RunFor(2);
        EXPECT_EQ(filler.Get<Image>()->FillAmount(), inverse ? 0 : 1);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SmallWidgets, PlayAniShowsItsNodeAndStartsOverForTheLatestCallback)
{
    auto& controller = Build<AniController>(R"(<Widget behaviour='AniController' active='false'>
        <Animator><State name='Go' time='1' onEnd='OnCompleteEvent'/></Animator></Widget>)");
    controller.PlayAni([] { ADD_FAILURE(); });
    RunFor(0.5f);
    // Restarts the animation halfway and drops the first callback, which would fail the test. The
    // new callback starts another run from inside itself, so the controller must not clear that
    // newer callback afterwards.
    controller.PlayAni([&] {
        controller.PlayAni(Counting());
        calls += 10;
    });
    RunFor(0.9f);
    // 1.4 seconds after the first call but 0.9 after the second, so nothing has finished unless
    // the restart was ignored.
    EXPECT_EQ(calls, 0);
    RunFor(2);
    // Ten from the second run and one from the run that it started.
    EXPECT_EQ(calls, 11);
}

TEST_F(SmallWidgets, AHolderShowsOneAndABadIndexChangesNothing)
{
    auto& holder =
        Build<ToggleObject>("<Widget behaviour='ToggleObject'><Widget ref='obj'/><Widget ref='obj'/></Widget>");
    holder.SetToggleObject(1);
    // The index is refused before anything is switched, so object 1 stays the current one and
    // stays active.
    EXPECT_ANY_THROW(holder.SetToggleObject(2));
    EXPECT_FALSE(holder.GetObject(0)->ActiveSelf());
    EXPECT_TRUE(holder.GetObject(holder.Current())->ActiveSelf());
    EXPECT_EQ(holder.GetObject(2), nullptr);
}

TEST_F(SmallWidgets, AOneShotButtonActsOnce)
{
    auto& button = Build<Button>("<OneShotButton/>");
    button.onClick.Connect(Counting());
    button.OnPointerClick({});
    button.OnPointerClick({});
    EXPECT_EQ(calls, 1);
}

TEST_F(SmallWidgets, AnEffectGoesWhenItsParticlesHave)
{
    Build<Node>("<Widget behaviour='ParticleAutoDestructor'><Particles burst='3' lifetime='1'/></Widget>");
    RunFor(0.9f);
    EXPECT_TRUE(root);
    RunFor(0.2f);
    // The reference turns empty once its node is destroyed, shortly after the particles' one
    // second is over.
    EXPECT_FALSE(root);
}

TEST_F(SmallWidgets, CountdownsTakeTheirForms)
{
    const auto span = [](int d, int h, int m, int s) { return TimeSpan{(((d * 24 + h) * 60 + m) * 60 + s) * 1000LL}; };
    // Units that a form leaves out are dropped or carried over, depending on the form.
    // HOUR_MIN_SEC drops the day, MULTI_DAY turns it into hours, 24 + 2 = 26, and MIN_SEC turns
    // two hours and five minutes into 125 minutes. SEC carries minutes but drops the hour: 2 * 60
    // + 5 = 125.
    const std::tuple<Timer_Display_Type, TimeSpan, std::string> cases[] = {
        {DAY_HOUR_MIN, span(3, 4, 5, 6), "03:04:05"},
        {HOUR_MIN_SEC, span(1, 2, 0, 0), "02:00:00"},
        {HOUR_MIN, span(0, 2, 5, 3), "02:05"},
        {MIN_SEC, span(0, 2, 5, 3), "125:03"},
        {SEC, span(0, 1, 2, 5), "125"},
        {FREE_HOUR, span(0, 0, 4, 5), "04:05"},
        {FREE_HOUR, span(0, 0, 0, 5), "5"},
        {FREE_DAY, span(0, 2, 3, 4), "02:03:04"},
        {FREE_DAY, span(1, 2, 3, 4), "1d 02:03:04"},
        {MULTI_DAY, span(1, 2, 3, 4), "26:03:04"},
    };
    for (const auto& [type, remaining, text] : cases) EXPECT_EQ(CountdownText(remaining, type), text);
}

TEST_F(SmallWidgets, ACountdownOfDaysTurnsIntoAClockBelowTwo)
{
    // Exactly two days still count as days; one second less switches to hours, 47:59:59.
    Build<TextTimer>("<Text behaviour='TextTimer'/>").StartTimer(Clock().now + 2 * MILLIS_PER_DAY, {}, MULTI_DAY);
    EXPECT_EQ(Shown(), "2 days left");
    Pass(1000);
    EXPECT_EQ(Shown(), "47:59:59");
}

TEST_F(SmallWidgets, ACountdownWarnsAndExpiresOnce)
{
    auto& timer = Build<TextTimer>("<Text behaviour='TextTimer'/>");
    timer.StartTimer(Clock().now + 20'000, Counting(), MIN_SEC);
    timer.SetTimeColor(15, Color::RED);
    // An end that has already passed runs its own callback but leaves the running countdown, its
    // form and its callback alone.
    timer.StartTimer(Clock().now - 1, [&] { calls += 10; }, SEC);
    Pass(4000);
    EXPECT_EQ(Shown(), "00:16");
    EXPECT_EQ(timer.Get<Text>()->GetColor(), Color::WHITE);
    // Brings the rest from 16 to 15 seconds, the limit at which the warning colour starts.
    Pass(1000);
    EXPECT_EQ(timer.Get<Text>()->GetColor(), Color::RED);
    Pass(20'000);
    // Another tick after the end must not call back again: the sum stays at 1 + 10.
    Pass(1000);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(calls, 11);
}

TEST_F(SmallWidgets, OnlyARunningCountdownResumesWhenShownAgain)
{
    auto& timer = Build<TextTimer>("<Text behaviour='TextTimer' literal='MAX'/>");
    // Hides the timer while time passes and returns what it shows as soon as it is back, before
    // another tick.
    const auto hideFor = [&](int64_t millis) {
        timer.SetActive(false);
        Pass(millis);
        timer.SetActive(true);
        return Shown();
    };
    EXPECT_EQ(hideFor(1000), "MAX");
    timer.StartTimer(Clock().now + 9000, Counting(), SEC);
    // The rest is worked out from the end time, so the hidden two seconds count: 9 - 2 = 7. After
    // StopTimer the text stays as it is.
    EXPECT_EQ(hideFor(2000), "7");
    timer.StopTimer();
    EXPECT_EQ(hideFor(2000), "7");
    timer.StartTimer(Clock().now + 9000, Counting(), SEC);
    EXPECT_EQ(hideFor(10'000), "0");
    Pass(1000);
    // A countdown that runs out while hidden shows zero but does not call back, not even on a
    // later tick.
    EXPECT_EQ(calls, 0);
}

TEST_F(SmallWidgets, ATimersGaugeAndPointerShowWhatIsLeft)
{
    // Both references name the same node, so its fill and its rotation can be read from one place.
    auto& dial = Build<TimerUI>(
        "<Panel behaviour='TimerUI' ref='gaugeImg indicatorTrans'><Text behaviour='TextTimer' ref='timer'/></Panel>");
    dial.Set(Clock().now + 75'000, {});
    EXPECT_EQ(dial.Get<Image>()->FillAmount(), 0.25f);
    // The pointer turns with the gauge: a quarter full is a quarter turn, 90 degrees.
    EXPECT_NEAR(root->LocalEuler().z, 90, 0.01f);
    dial.Stop();
    Step();
    EXPECT_EQ(dial.Get<Image>()->FillAmount(), 0);
}

} // namespace
} // namespace tw
