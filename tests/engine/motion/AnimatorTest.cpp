/*
 * Builds animators from markup, sets their parameters or triggers, steps the scene, then checks
 * the state, the node's pose and the notes in the Diary. Sixty steps make a second, so 15 frames
 * are 0.25 s. Reading the notes empties them, so a check sees only what came since the last one.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/MotionTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Animators : public MotionTest {
protected:
    Animator& Make(const std::string& states) { return *Build("<Animator>" + states + "</Animator>").Get<Animator>(); }

    static std::string StateAfter(const Animator& animator, int frames)
    {
        Frames(frames);
        return animator.CurrentState();
    }
};

TEST_F(Animators, ATriggerPlaysAClipWithItsEventsAndLeavesNoTrace)
{
    // Keys without times spread evenly: y is 0 at 0 s, 10 at 0.25 s and 4 at 0.5 s. The events
    // stand out of order but fire by time.
    Animator& animator = Make(R"(<State name='Idle' onEnter='Note(idle)'/>
        <State name='Hop' on='hop' time='0.5' y='0, 10, 4' onEnd='Note(end)' next='Idle'>
          <Event at='0.25' call='Note(top)'/> <Event at='0' call='Note(off)'/>
        </State>)");
    animator.SetTrigger("hop");
    EXPECT_THAT(Notes(), ElementsAre("idle"));
    Frames(15);
    EXPECT_NEAR(animator.GetNode().LocalPosition().y, 10, 1e-3f);
    EXPECT_THAT(Notes(), ElementsAre("off", "top"));
    // Idle sets no y, so once Hop ends the node gets back its own 0 rather than keeping the last
    // key's 4.
    Frames(60);
    EXPECT_THAT(Notes(), ElementsAre("end", "idle"));
    EXPECT_EQ(animator.GetNode().LocalPosition().y, 0);
}

TEST_F(Animators, HidingCancelsItsEventsAndShowingStartsAfresh)
{
    Animator& animator = Make(R"(<State name='Idle'/>
        <State name='Open' when='open' time='0.5' alpha='0' onEnd='Note(open)'/>
        <State name='Quit' on='quit' time='0.1' onEnd='Note(late)'><Event at='0.1' call='SetActive(false)'/></State>)");
    animator.SetBool("open", true);
    Frames(20);
    animator.SetActive(false);
    Frames(20);
    animator.SetActive(true);
    EXPECT_EQ(animator.Get<Widget>()->Alpha(), 1);
    EXPECT_EQ(StateAfter(animator, 60), "Idle");

    animator.SetTrigger("quit");
    // The event hides the animator at 0.1 s, just as Quit ends, and that must keep onEnd from
    // noting.
    Frames(10);
    EXPECT_FALSE(animator.ActiveSelf());
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(Animators, WhenEntersOnceAndWhileLastsAsLongAsItHolds)
{
    Animator& animator = Make(R"(<State name='Idle'/>
        <State name='Flash' when='flash' time='0.1' next='Idle' onEnter='Note(flash)'/>
        <State name='Talk' while='mood=2 !mute' time='1' loop='true'><Go to='Flash' on='poke'/></State>)");
    animator.SetBool("flash", true);
    EXPECT_EQ(StateAfter(animator, 30), "Idle");
    EXPECT_THAT(Notes(), ElementsAre("flash"));

    animator.SetInteger("mood", 2);
    EXPECT_EQ(StateAfter(animator, 90), "Talk");
    animator.SetTrigger("poke");
    EXPECT_EQ(StateAfter(animator, 1), "Flash");
    EXPECT_EQ(StateAfter(animator, 10), "Talk");
    animator.SetBool("mute", true);
    EXPECT_EQ(StateAfter(animator, 1), "Idle");

    // Lowering and raising the flag between two steps still counts as a new rise.
    animator.SetBool("flash", false);
    animator.SetBool("flash", true);
    EXPECT_EQ(StateAfter(animator, 1), "Flash");
}

TEST_F(Animators, AFloatSetsTheLoopsPaceAndOutlivesHiding)
{
    Animator& animator = Make("<State name='Spin' time='0.5' loop='true' speed='pace' onEnd='Note(lap)'/>");
    Frames(60);
    EXPECT_EQ(Notes().size(), 2u);
    // With pace unset, 60 frames made two laps of 0.5 s; at 3 they cover 3 s, so six.
    animator.SetFloat("pace", 3);
    animator.SetActive(false);
    animator.SetActive(true);
    Frames(60);
    EXPECT_EQ(Notes().size(), 6u);
}

TEST_F(Animators, ABlendGoesTheShortWayFromTheLastPose)
{
    Animator& animator = Make(R"(<State name='A' x='0: 10' rotation='0: 350'/>
        <State name='B' blend='1' rotation='0: 370'/>)");
    // B names no x, so halfway x lies between A's 10 and the node's own 0. Halfway from 350 to 370
    // degrees is 360, upright; the long way would pass 180 and turn Up to -1.
    animator.Play("B");
    Frames(30);
    EXPECT_NEAR(animator.GetNode().LocalPosition().x, 5, 0.01f);
    EXPECT_NEAR(animator.GetNode().Up().y, 1, 1e-4f);
}

TEST_F(Animators, ACopyMovesItsOwnNodesAndCallsItsOwnHandlers)
{
    Widget& original = Build(R"(<Widget name='part'/>
        <Animator><State name='A'/><State name='B' target='#part' x='7' onEnd='Note(b)'/></Animator>)");
    Widget& copy = Instantiate(original, Scene::Root());
    copy.Get<Animator>()->Play("B");
    // B has no time, so it ends within one frame.
    Frames(1);
    EXPECT_EQ(copy.Find("part")->LocalPosition().x, 7);
    EXPECT_EQ(original.Find("part")->LocalPosition().x, 0);
    EXPECT_THAT(copy.Get<Diary>()->notes, ElementsAre("b"));
    EXPECT_THAT(Notes(), IsEmpty());
}

} // namespace
} // namespace tw
