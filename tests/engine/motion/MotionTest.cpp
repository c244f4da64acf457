/*
 * Makes Diary known to markup, then checks that a faulty template throws an AssetError giving the
 * line and the reason, and that a burst of particles runs on unscaled time.
 */
#include "engine/motion/MotionTest.h"

#include "core/Assets.h"
#include "engine/motion/Particles.h"

namespace tw {

// Markup can animate only the fields and call only the handlers bound here: a Track sets level,
// and events such as onEnd call Note.
TW_BEHAVIOUR(Diary, Behaviour)
{
    TW_FIELDS(level);
    TW_HANDLERS(Note);
}

namespace {

TEST_F(MotionTest, AMistakeInTheMarkupFailsTheLoadAndNamesItsLine)
{
    // The rest must close the State itself, either with '/>' or with '>' and an end tag.
    const auto state = [](const std::string& rest) { return "<Animator><State name='A' " + rest + "</Animator>"; };
    const std::pair<std::string, std::string> cases[] = {
        {"<Tween alpha='0, 1'/>", "needs a time"},
        {"<Tween time='1' alpah='0'/>", "no such attribute"},
        {"<Tween time='1' fill='1'/>", "can be animated"},
        {"<Tween time='1' x='0, 1 OUT_BAK'/>", "OUT_BAK"},
        {"<Tween time='1' x='0.5: 0, 0.2: 1'/>", "order of time"},
        {"<Tween time='1' x='0, 2: 1'/>", "beyond the time"},
        {"<Tween time='1' x='1' target='#nobody'/>", "#nobody"},
        {"<Tween time='1' x='1' onComplete='Missing'/>", "Missing"},
        {state("time='1'><Event at='0.5' call='Missing'/></State>"), "Missing"},
        {state("time='1'><Event at='2' call='Note(a)'/></State>"), "within the state's time"},
        {state("onEnd='Missing'/>"), "Missing"},
        {state("next='B'/>"), "no state named 'B'"},
        {state("wen='flag'/>"), "no attribute 'wen'"},
        {state("when='count > 2'/>"), "name of a parameter"},
    };
    for (const auto& [markup, reason] : cases)
        EXPECT_THAT([&] { Build("\n" + markup); },
                    testing::ThrowsMessage<AssetError>(AllOf(testing::HasSubstr(":2:"), testing::HasSubstr(reason))))
            << markup;
}

TEST_F(MotionTest, ABurstDiesAwayEvenInAPauseAndComesAgainWhenShown)
{
    Time::SetScale(0);
    Particles& confetti = *Build("<Particles style='confetti' burst='12' lifetime='0.5'/>").GetInChildren<Particles>();
    Frames(2);
    EXPECT_EQ(confetti.ParticleCount(), 12);
    // With the two before, 33 frames or 0.55 s have passed, just over the lifetime of 0.5 s.
    Frames(31);
    EXPECT_FALSE(confetti.IsPlaying());
    confetti.SetActive(false);
    confetti.SetActive(true);
    Frames(1);
    EXPECT_EQ(confetti.ParticleCount(), 12);
}

} // namespace
} // namespace tw
