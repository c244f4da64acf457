/*
 * Plays tweens made in code and in markup by stepping the scene at sixty frames to a second, then
 * checks the widget's values and the order of the callbacks, which write to the current Diary.
 * Most durations are whole numbers of frames, so a check can fall right on a joint between steps
 * or a key.
 */
#include "engine/motion/MotionTest.h"
#include "engine/motion/TweenAnimation.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float CLOSE = 1e-3f;

class Tweens : public MotionTest {
protected:
    // The diary is looked up when the action runs, not when it is made, so after a second Build
    // the notes go to the newer widget's diary.
    Action Noting(std::string word) const
    {
        return [this, word] { diary->Note(word); };
    }

    Tween Watched(const Tween& tween) const
    {
        return tween.OnStart(Noting("start")).OnComplete(Noting("complete")).OnRewind(Noting("rewind"));
    }

    // Linear, so that the expected position is simply the share of the time that has passed.
    static Tween Slide(Node& node, float x, float seconds)
    {
        return Tween::MoveX(node, x, seconds).SetEase(Ease::LINEAR);
    }
};

TEST_F(Tweens, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    constexpr int STEPS = 1000;
    for (const auto& [name, ease] : EnumEntries(Ease{})) {
        if (ease == Ease::STEP) continue;
        // A change of 0.02 in a thousandth of the time leaves room for steep eases, up to a slope
        // of 20, but not for a break.
        for (int i = 0; i < STEPS; ++i)
            ASSERT_NEAR(Eased(ease, float(i) / STEPS), Eased(ease, float(i + 1) / STEPS), 0.02f) << name << " " << i;
    }
}

TEST_F(Tweens, ASequenceSurvivesItsEndAndPlaysBackwardsAndAgain)
{
    Widget& widget = Build();
    const Tween opening = Watched(Tween::Sequence(widget)
                                      .Append(Tween::Fade(widget, 1, 0.15f).From(0))
                                      .Append(Tween::Scale(widget, 1, 0.15f).From(1.1f)));
    // Nine frames are the fade's 0.15 s; the scale is only about to begin and still shows its From
    // value.
    Frames(9);
    EXPECT_EQ(widget.Alpha(), 1);
    EXPECT_NEAR(widget.LocalScale().x, 1.1f, CLOSE);
    Frames(9);
    EXPECT_THAT(Notes(), ElementsAre("start", "complete"));

    // Backwards the scale is undone first, then the fade, and reaching the start notes 'rewind'
    // alone.
    opening.PlayBackwards();
    Frames(9);
    EXPECT_NEAR(widget.Alpha(), 1, CLOSE);
    EXPECT_NEAR(widget.LocalScale().x, 1.1f, CLOSE);
    Frames(9);
    EXPECT_EQ(widget.Alpha(), 0);
    EXPECT_THAT(Notes(), ElementsAre("rewind"));

    opening.Restart();
    Frames(12);
    opening.Restart();
    EXPECT_EQ(widget.Alpha(), 0);
    opening.Complete();
    EXPECT_EQ(widget.LocalScale().x, 1);
    // Only the first call notes 'rewind', as the second finds the sequence already at its start.
    // Restarting halfway noted none either, just another 'start'.
    opening.Rewind();
    opening.Rewind();
    EXPECT_THAT(Notes(), ElementsAre("start", "start", "complete", "rewind"));
}

TEST_F(Tweens, StepsJoinWaitAndTakeOverEachOthersValue)
{
    Widget& widget = Build();
    // x reaches 10 at 0.5 s; the joined y waits until then and ends at 1 s, where the callback
    // follows. After a second's pause x goes on from 10, so at 2.5 s, 150 frames in, it is 20.
    const Tween steps = Tween::Sequence(widget)
                            .Append(Slide(widget, 10, 0.5f))
                            .Join(Tween::MoveY(widget, 8, 0.5f).SetDelay(0.5f))
                            .AppendCallback(Noting("between"))
                            .AppendInterval(1)
                            .Append(Slide(widget, 30, 1));
    Frames(30);
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(10, 0));
    Frames(29);
    EXPECT_THAT(Notes(), IsEmpty());
    Frames(91);
    EXPECT_THAT(Notes(), ElementsAre("between"));
    EXPECT_NEAR(widget.AnchoredPosition().x, 20, CLOSE);
    steps.Rewind();
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(0, 0));
}

TEST_F(Tweens, LoopsRepeatOrSwingBack)
{
    Widget& swinging = Build();
    Widget& repeating = Build();
    const Tween swing =
        Tween::Sequence(swinging).Append(Slide(swinging, 6, 0.1f)).SetLoops(Tween::FOREVER, Tween::Loop::YOYO);
    Watched(Tween::Sequence(repeating).Append(Slide(repeating, 6, 0.1f)).AppendCallback(Noting("lap")).SetLoops(2));
    // One lap is 6 units in 6 frames. After 8 frames the swing has come back by 2 to 4, while the
    // other has started over and reached 2. After 13 the swing is 1 into its third lap.
    Frames(8);
    EXPECT_NEAR(swinging.AnchoredPosition().x, 4, CLOSE);
    EXPECT_NEAR(repeating.AnchoredPosition().x, 2, CLOSE);
    Frames(5);
    EXPECT_NEAR(swinging.AnchoredPosition().x, 1, CLOSE);
    EXPECT_THAT(Notes(), ElementsAre("start", "lap", "lap", "complete"));
    // An endless tween has no end to jump to, so it plays on.
    swing.Complete();
    EXPECT_TRUE(swing.IsPlaying());
}

TEST_F(Tweens, OnlyAnUnscaledOneRunsInAPause)
{
    Widget& widget = Build();
    Time::SetScale(0);
    Tween::MoveX(widget, 5, 0.1f);
    Tween::MoveY(widget, 5, 0.1f).SetUnscaled();
    Frames(10);
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(0, 5));
}

TEST_F(Tweens, ItEndsWithItsOwnerAndMayDropOrRestartItself)
{
    Widget& doomed = Build();
    // Built last, so that the diary outlives the doomed widget and can show that no 'complete'
    // came.
    Widget& widget = Build();
    const Tween orphan = Watched(Slide(doomed, 1, 0.1f));
    doomed.DestroyNode();
    Frames(10);
    orphan.Restart();
    EXPECT_FALSE(orphan);
    EXPECT_THAT(Notes(), ElementsAre("start"));

    int laps = 0;
    Tween own;
    // The callback restarts its own tween twice, then kills it and drops the handle while still
    // running. Three laps take about 18 of the 60 frames; the rest would reveal a fourth.
    own = Slide(widget, 1, 0.1f).OnComplete([&] {
        if (++laps < 3) return own.Restart();
        own.Kill();
        own = {};
    });
    Frames(60);
    EXPECT_EQ(laps, 3);
}

TEST_F(Tweens, ATemplatesTweenShowsItsFirstKeysWhileItWaitsAndStartsAfreshWhenShown)
{
    Widget& widget = Build(R"xml(<Widget name='part' pos='0 5'/>
        <Tween delay='0.5' time='1' ease='LINEAR' alpha='0, 1' onCreated='Note(made)' onComplete='Note(done)'>
          <Track level='0.25: 4'/>
          <Track target='#part' y='~, ~10, ~' active='0.9: false'/>
        </Tween>)xml");
    const Node& part = *widget.Find("part");
    EXPECT_THAT(Notes(), ElementsAre("made"));
    EXPECT_EQ(widget.Alpha(), 0);
    // Half a second of delay and half of the tween: alpha is halfway, y is at its middle key, its
    // own 5 plus 10, and level has passed its key at 0.25 s.
    Frames(60);
    EXPECT_NEAR(widget.Alpha(), 0.5f, CLOSE);
    EXPECT_NEAR(part.LocalPosition().y, 15, CLOSE);
    EXPECT_EQ(diary->level, 4);

    widget.SetActive(false);
    Frames(60);
    EXPECT_THAT(Notes(), IsEmpty());
    // The first keys are back before any frame runs, and the delay counts again: 0.5 s and 1 s
    // make the 90 frames below.
    widget.SetActive(true);
    EXPECT_EQ(part.LocalPosition().y, 5);
    Frames(90);
    EXPECT_FALSE(part.ActiveSelf());
    EXPECT_THAT(Notes(), ElementsAre("done"));
}

TEST_F(Tweens, AnIdReachesAllItsTweensAndNoOthers)
{
    Widget& widget = Build(R"(<Tween id='A' x='3' time='0.1' autoPlay='false'/>
        <Tween id='A' y='4' time='0.1' autoPlay='false'/> <Tween id='B' alpha='0' time='0.1' autoPlay='false'/>)");
    // With autoPlay off nothing moves until its group is played, so B's alpha stays at 1.
    TweenAnimation::Group(widget, "A").Play();
    Frames(6);
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(widget.Alpha(), 1);
    EXPECT_THROW(TweenAnimation::Group(widget, "C"), std::invalid_argument);
}

} // namespace
} // namespace tw
