/*
 * Checks the helpers that copy and destroy nodes, pool them, limit repeated sounds and build
 * picture addresses. Destroying takes a node out of its parent at once, but the object itself
 * lives until the next Step, which the tests run before they look for it again.
 */
#include "foundation/GameInfo.h"
#include "foundation/Pool.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/UITools.h"
#include "support/FakePlatformTest.h"

namespace tw {
namespace {

using SceneTools = FakePlatformTest;

TEST_F(SceneTools, ACopySitsAtItsParentsOriginAndLeavesAtOnceWhenDestroyed)
{
    Node& original = Template::Parse("<Node/>");
    original.SetLocalPosition({1, 2, 3});
    original.SetLocalScale(Vec3(4));
    Node& parent = Scene::Root().Add<Node>();
    parent.SetLayer(5);
    // A Ref turns false when its node is gone, so it can be tested after the destruction, where a
    // plain reference would dangle.
    const Ref<Node> copy = &UITools::AddObject(parent, original);
    EXPECT_EQ(copy->LocalMatrix(), Mat4(1));
    EXPECT_EQ(copy->Layer(), 5);

    parent.SetActive(false);
    // The parent is inactive here, and its children must leave all the same.
    UITools::DestroyChildren(parent);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_FALSE(copy->ActiveInHierarchy());
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(SceneTools, APoolGrowsOnlyWhenEveryCopyIsInUse)
{
    Node& parent = Scene::Root().Add<Node>();
    Pool pool(2);
    pool.Init(parent, Template::Parse("<Node/>"));
    // GetObject hands out an inactive copy, and activating it marks it as in use. The first two
    // calls use up the pool of 2, so the third adds a copy.
    for (const int count : {2, 2, 3}) {
        pool.GetObject().SetActive(true);
        EXPECT_EQ(pool.Count(), count);
    }
    pool.AllClear();
    // After clearing, the first copy is free again and no new one is made.
    EXPECT_EQ(&pool.GetObject(), &parent.Child(0));
    pool.Destroy();
    Step();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(SceneTools, TheSameSoundNeverStartsTwiceWithinATenthOfASecond)
{
    const AudioClip one = AudioClip::Named("ui_positive");
    const AudioClip other = AudioClip::Named("ui_negative");
    EXPECT_TRUE(UITools::PlayClip(one));
    // At 0.05 s the clip is refused, with or without the second argument, while another clip has
    // its own timing. By 0.2 s it may start again.
    RunFor(0.05f);
    EXPECT_FALSE(UITools::PlayClip(one));
    EXPECT_TRUE(UITools::PlayClip(other));
    EXPECT_FALSE(UITools::PlayClip(one, 0.005f));
    EXPECT_FALSE(UITools::PlayClip(one));
    RunFor(0.15f);
    EXPECT_TRUE(UITools::PlayClip(one));
}

TEST_F(SceneTools, AProfileIdCannotChangeThePictureAddress)
{
    GameInfo& info = GameInfo::Current();
    info.googleProfileBase = info.facebookGraphBase = "https://a.example/";
    info.live_googleapikey = "k";
    // Characters that would end or split the path are percent-encoded. An id of dots alone would
    // count as a path step, so its dots are encoded too, while a dot inside a longer id stays.
    EXPECT_EQ(SceneObjectUtil::GetGooglePictureURL("7?x"), "https://a.example/plus/v1/people/7%3Fx?fields=image&key=k");
    EXPECT_EQ(SceneObjectUtil::GetFacebookPictureURL("../me#"), "https://a.example/..%2Fme%23/picture");
    EXPECT_EQ(SceneObjectUtil::GetFacebookPictureURL(".."), "https://a.example/%2E%2E/picture");
    EXPECT_EQ(SceneObjectUtil::GetGooglePictureURL("."), "https://a.example/plus/v1/people/%2E?fields=image&key=k");
    EXPECT_EQ(SceneObjectUtil::GetFacebookPictureURL("a.b"), "https://a.example/a.b/picture");
}

} // namespace
} // namespace tw
