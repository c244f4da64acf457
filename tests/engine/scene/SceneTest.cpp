/*
 * Drives the scene by hand, one Step at a time, and compares what happened with what was expected.
 * Build turns markup into nodes under the scene's root, and the Teller behaviours on them write
 * their steps into the shared story. Told hands the story over and empties it, so each comparison
 * covers what came since the last one. Faults are gathered on the side, and a test that provokes
 * some must take them out before the fixture ends.
 */
#include "engine/scene/Scene.h"

#include "core/Assets.h"
#include "core/Shutdown.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/scene/Random.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global because a Teller is created from markup and has no way to reach the fixture; the
// fixture's constructor empties it.
std::vector<std::string> story;

/// Tells the story of its steps under its node's name.
class Teller : public Behaviour {
public:
    static void Declare(Binder<Teller>& bind);

    // The name is read at the time of the call, so a renamed node speaks under its new name.
    void Say(const std::string& what) { story.push_back(GetNode().Name() + " " + what); }
    // The number comes from the markup and the flag from the event: Count(3) on an event raised
    // with true says "3 true".
    void Count(int times, bool flag) { Say(fmt::format("{} {}", times, flag)); }

    Ref<Node> partner;
    // Filled by the markup of nodes below, which enter themselves with ref="followers".
    std::vector<Ref<Teller>> followers;
    Event<bool> onFlag;
    // Set from code to act in the middle of a frame; while it is empty, Update does nothing and
    // tells nothing.
    Action onUpdate;
    int number = 0;

private:
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    void Update() override
    {
        if (onUpdate) onUpdate();
    }
};

TW_BEHAVIOUR(Teller, Behaviour)
{
    TW_FIELDS(onFlag, number);
    // A bare Teller, as Build makes by default, sets neither of these.
    TW_OPTIONAL(partner, followers);
    TW_HANDLERS(Say, Count);
}

class SceneTest : public testing::Test {
protected:
    SceneTest()
    {
        story.clear();
        // Collecting faults, where failing at once was possible, lets a test expect them.
        SetFaultHandler([this](std::string_view what) { faults.emplace_back(what); });
    }

    ~SceneTest() override
    {
        // Clearing and shutdown come before the check, so that faults raised while nodes are taken
        // down count too.
        Scene::Clear();
        RunShutdown();
        EXPECT_THAT(faults, IsEmpty());
    }

    static Teller& Build(std::string_view xml = R"(<Node name="a" behaviour="Teller"/>)")
    {
        // The outermost element must carry a Teller, since the result of Get is dereferenced
        // unchecked.
        return *Instantiate(Template::Parse(xml), Scene::Root()).Get<Teller>();
    }

    static std::vector<std::string> Told() { return std::exchange(story, {}); }

    static void Frames(int count)
    {
        while (count-- > 0) Scene::Step();
    }

    std::vector<std::string> faults;
};

// The delimiter xml is needed because the text contains a closing bracket followed by a quote,
// after "heard", which would end a plain raw string.
constexpr std::string_view FAMILY = R"xml(
<Node name="a" behaviour="Teller" partner="#c" number="7">
  <Node name="b" behaviour="Teller" ref="followers" onFlag="Count(3); #a.Say(heard)"/>
  <Node name="c" behaviour="Teller" active="false"/>
</Node>)xml";

TEST_F(SceneTest, StepsFollowShowingHidingAndDestroying)
{
    // Held by Ref, not by reference, because the end of the test asks whether the node is gone.
    const Ref<Teller> a = &Build(FAMILY);
    EXPECT_THAT(Told(), ElementsAre("a awake", "b awake", "a enable", "b enable"));
    // Two frames but one start each: Start waits for the first step and is not repeated.
    Frames(2);
    EXPECT_THAT(Told(), ElementsAre("a start", "b start"));

    a->SetActive(false);
    // Switching c on beneath a hidden parent tells nothing yet. It awakes when a is shown again,
    // before any of the three is enabled.
    a->partner->SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("a disable", "b disable"));
    a->SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("c awake", "a enable", "b enable", "c enable"));

    // A node that destroys itself in its own update lives on until that update is over, so "still
    // here" comes before the first disable. Then the whole family is disabled before any of it is
    // destroyed.
    a->onUpdate = [&] {
        a->DestroyNode();
        a->Say("still here");
    };
    Frames(1);
    EXPECT_THAT(Told(), ElementsAre("c start", "a still here", "a disable", "b disable", "c disable", "a destroy",
                                    "b destroy", "c destroy"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Say("gone"), std::logic_error);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnStep)
{
    Teller& first = Build();
    Teller& second = Build();
    first.onUpdate = [] { throw std::runtime_error("step"); };
    second.onUpdate = [&] { ++second.number; };
    // The routine runs at once up to the inner NextFrame, so the inner throw falls into the frame
    // below. It ends the waiting caller as well and is reported once.
    first.StartRoutine([]() -> Routine {
        co_await Routine::Of([]() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("routine");
        });
        ADD_FAILURE() << "the caller went on";
    });
    Frames(1);
    EXPECT_EQ(second.number, 1);
    // Taking the faults out leaves the list empty for the check in the fixture's destructor.
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre("step", "routine"));
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndKeepsItsWaits)
{
    std::vector<long> frames;
    const auto mark = [&] { frames.push_back(Time::FrameCount()); };
    Build().StartRoutine([&]() -> Routine {
        mark();
        co_await Until([] { return true; });
        co_await NextFrame();
        mark();
        co_await EndOfFrame();
        mark();
        co_await Seconds(1);
        mark();
        Time::SetScale(0);
        co_await RealSeconds(0.5f);
        mark();
        co_await Seconds(0.1f);
        mark();
    });
    Frames(200);
    // Until costs no frame when its condition already holds, and EndOfFrame stays within frame 1.
    // One second is 60 frames, up to 61, and half a real second is 30 more, up to 91, despite the
    // scale of 0. The last wait counts scaled time, which stands still, so no sixth mark comes.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 61, 91));
}

TEST_F(SceneTest, ARoutineEndsForGoodWhenItIsStoppedOrItsNodeHides)
{
    Teller& host = Build();
    // Destroying the host must come last, because the three endings share it. Showing the node
    // again straight after hiding it must not revive the routine.
    const std::function<void(const RoutineHandle&)> endings[] = {
        [](const RoutineHandle& handle) { handle.Stop(); },
        [&](const RoutineHandle&) {
            host.SetActive(false);
            host.SetActive(true);
        },
        [&](const RoutineHandle&) { host.DestroyNode(); },
    };
    for (const auto& end : endings) {
        int steps = 0;
        // Declared before the routine starts, because StartRoutine runs the first step before it
        // returns. The handle is used at step 2, a frame later, when it has been assigned.
        RoutineHandle handle;
        handle = host.StartRoutine([&]() -> Routine {
            for (;; co_await NextFrame())
                if (++steps == 2) end(handle);
        });
        Frames(5);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(handle.Running());
    }
}

TEST_F(SceneTest, ListenersEndWithTheirOwnerAndMayChangeTheListThatCallsThem)
{
    Teller& owner = Build();
    Teller& other = Build();
    Signal<> signal;
    // Changes the list while it is being called: a listener removed is skipped in the same round,
    // and one added waits for the next.
    signal.Connect(&owner, [&] {
        story.push_back("first");
        signal.Disconnect(&other);
        signal.Connect([] { story.push_back("late"); });
        owner.DestroyNode();
    });
    signal.Connect(&other, [] { story.push_back("disconnected"); });
    const Action guarded = owner.WhileAlive([] { story.push_back("guarded"); });

    Told();
    signal();
    EXPECT_THAT(Told(), ElementsAre("first"));
    // Lets the destroyed owner go. Afterwards both its own listener and the action guarded by
    // WhileAlive stay silent.
    Frames(1);
    Told();
    signal();
    guarded();
    EXPECT_THAT(Told(), ElementsAre("late"));
}

TEST_F(SceneTest, ACopyRefersToItsOwnNodesAndKeepsReferencesThatLeadOutside)
{
    Teller& original = Build(FAMILY);
    // Differs from the 7 in the markup, so the copy is seen to take the present value and not the
    // template's.
    original.number = 8;
    Teller& follower = *original.GetNode().Find("b")->Get<Teller>();
    follower.partner = &Scene::Root();

    Teller& copy = Instantiate(original, Scene::Root());
    // Renamed so that "copy heard" proves that the handler aimed at #a leads to the copied node,
    // not to the original.
    copy.GetNode().SetName("copy");
    Teller& copiedFollower = *copy.GetNode().Find("b")->Get<Teller>();
    EXPECT_EQ(copy.number, 8);
    EXPECT_EQ(copy.partner.Get(), copy.GetNode().Find("c"));
    EXPECT_EQ(copiedFollower.partner.Get(), &Scene::Root());

    Told();
    copiedFollower.onFlag(true);
    EXPECT_THAT(Told(), ElementsAre("b 3 true", "copy heard"));
}

TEST_F(SceneTest, ReparentingKeepsEitherTheLocalOrTheWorldPosition)
{
    Node& tree = Build(R"(<Node behaviour="Teller"><Node name="arm" pos="1 0 0" rotation="0 90 0" scale="2"/>
                          <Node name="hand" pos="0 0 3"/></Node>)")
                     .GetNode();
    Node& hand = *tree.Find("hand");
    hand.SetParent(tree.Find("arm"));
    // The hand's (0, 0, 3) is doubled by the arm's scale to (0, 0, 6), turned by 90 degrees about
    // y to (6, 0, 0) and moved by the arm's place to (7, 0, 0).
    EXPECT_LT(glm::distance(hand.Position(), Vec3(7, 0, 0)), 1e-5f);
    // With true the world position and rotation are kept. The tree stands at the origin, so the
    // local values become the world ones.
    hand.SetParent(&tree, true);
    EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(7, 0, 0)), 1e-5f);
    EXPECT_NEAR(hand.Euler().y, 90, 1e-3f);
    // A node cannot be put beneath its own descendant, which would close a loop.
    EXPECT_THROW(tree.SetParent(&hand), std::logic_error);
}

TEST_F(SceneTest, ABadTemplateNamesItsLineAndReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Nothing/>)", "is no widget"},
        {R"(<Node behaviour="Nobody"/>)", "is no behaviour"},
        {R"(<Node colour="red"/>)", "no such attribute"},
        {R"(<Teller number="many"/>)", "not a whole number"},
        {R"(<Teller partner="#absent"/>)", "name of a node"},
        {R"(<Teller partner="NoSuchFile"/>)", "no such template"},
        {R"(<Teller onFlag="Shout"/>)", "declares the handler"},
        {R"x(<Teller onFlag="Say(a, b)"/>)x", "takes 1 argument"},
        {R"(<Node ref="stranger"/>)", "anything above declares"},
        {R"(<Teller/><Node ref="followers"/>)", "this kind of element"},
        {R"(<InputField/>)", "nothing is bound to InputField's 'label'"},
        {R"(<Panel style="plaid"/>)", "no style"},
        {R"(<Image sprite="no_such_sprite"/>)", "no_such_sprite"},
        {R"(<Gauge><Node slot="nowhere"/></Gauge>)", "no slot"},
    };
    for (const auto& [element, reason] : cases) {
        EXPECT_THAT([&] { Template::Parse("<Node>\n" + element + "\n</Node>"); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("markup:2"), HasSubstr(reason))));
    }
}

TEST(Random, AWholeRangeLeavesOutItsEnd)
{
    std::set<int> drawn;
    // With three possible values, 200 draws practically never miss one, and the set sorts them for
    // the comparison.
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

} // namespace
} // namespace tw
