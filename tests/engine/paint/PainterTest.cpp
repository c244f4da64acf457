#include "engine/paint/Painter.h"

#include "core/Assets.h"
#include "core/Shutdown.h"
#include "engine/base/Background.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/paint/Atlas.h"
#include "engine/paint/PictureFolder.h"
#include "platform/Fakes.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>
#include <tuple>

namespace tw {
namespace {

constexpr Color BLUE{0, 0, 1};
constexpr Rect WHOLE{{0, 0}, {200, 200}};

/// Paints a canvas of 200 by 200 units at two pixels to the unit.
class Painting : public testing::Test {
protected:
    ~Painting() override { RunShutdown(); }

    void Paint(const std::function<void()>& draw)
    {
        target.Bind();
        Gpu::Clear(Color::BLACK);
        painter.Begin({target.Width(), target.Height()}, WHOLE.max);
        draw();
        painter.End();
        picture = target.Read();
    }

    Color At(int x, int y) const { return picture.Get(2 * x, picture.height - 1 - 2 * y); }

    /// Red in its upper half and blue in its lower.
    Sprite Flag(std::string_view name)
    {
        return Sprite::Register(name, {300, 300}, [this](glm::ivec2 size) {
            rendered.push_back(size.x);
            Bitmap bitmap(size.x, size.y);
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) bitmap.Set(x, y, y < size.y / 2 ? Color::RED : BLUE);
            return bitmap;
        });
    }

    /// Red, made in three pieces of work, each of which is counted.
    Sprite Stepwise(std::string_view name)
    {
        return Sprite::RegisterStepwise(name, {300, 300}, [this](glm::ivec2 size) -> Sprite::Step {
            return [this, size, piece = 0, held = held]() mutable -> std::optional<Bitmap> {
                std::this_thread::sleep_for(stepTime);
                ++steps;
                if (++piece < 3) return std::nullopt;
                Bitmap bitmap(size.x, size.y);
                for (int y = 0; y < size.y; ++y)
                    for (int x = 0; x < size.x; ++x) bitmap.Set(x, y, Color::RED);
                return bitmap;
            };
        });
    }

    Window window{{.width = 16, .height = 16, .offscreen = true}};
    RenderTarget target{400, 400, false};
    Painter painter;
    Bitmap picture;
    std::vector<int> rendered;
    int steps = 0;
    /// How long each piece of work takes.
    std::chrono::milliseconds stepTime{};
    /// Held by every unfinished picture made in pieces.
    std::shared_ptr<int> held = std::make_shared<int>();
};

TEST_F(Painting, APanelHasRoundCornersABorderAndNoSeams)
{
    Paint([&] { painter.DrawPanel(WHOLE.Grown(-10.3f), {Color::RED.WithAlpha(0.5f), 30, 2, BLUE}); });
    EXPECT_EQ(At(12, 12), Color::BLACK);
    EXPECT_EQ(At(11, 100), BLUE);
    for (int i = 50; i < 350; ++i)
        ASSERT_NEAR(picture.Get(i, i).r + picture.Get(i, 200).r + picture.Get(200, i).r, 1.5f, 0.02f) << i;
}

// A shadow moved down shows below the panel and not above it, alike on its left and right, and fades with distance.
TEST_F(Painting, APanelsShadowFallsWhereItIsMovedAndFadesOutEvenly)
{
    const Rect panel{{60, 60}, {140, 140}};
    Paint([&] { painter.DrawPanel(panel, {.color = BLUE, .radius = 40, .shadow = {Color::WHITE, 6, {0, -12}}}); });
    EXPECT_GT(At(100, 52).r, 0.6f);
    EXPECT_LT(At(100, 146).r, 0.05f);
    EXPECT_LT(At(100, 20).r, 0.01f);
    // The panel covers pixels 120 to 279 across; these lie four pixels beyond either side.
    for (int row = 60; row < 320; row += 5) ASSERT_NEAR(picture.Get(115, row).r, picture.Get(284, row).r, 0.01f) << row;
}

// The panel's pieces lie on whole texels and may read the nearest one; the enlarged sprite, on the same page of the
// atlas, must still be filtered, or its halves would meet in a hard step, and stay beneath the panel.
TEST_F(Painting, PiecesOnWholeTexelsStayOverAStretchedSpriteThatIsFiltered)
{
    const Sprite flag = Flag("smooth");
    Paint([&] {
        painter.SetState({.transform = {{1.15f, 0}, {0, 1.15f}, {70, 10}}});
        painter.DrawSprite(flag, {{0, 0}, {30, 30}});
        painter.SetState({});
        painter.DrawPanel({{95, 30}, {140, 80}}, {Color::WHITE, 8, 2, BLUE});
    });
    EXPECT_EQ(At(99, 34), Color::WHITE);
    EXPECT_EQ(At(96, 40), BLUE);
    int blended = 0;
    for (int y = 40; y < 80; ++y) {
        const Color color = picture.Get(160, picture.height - 1 - y);
        blended += color.r > 0.05f && color.b > 0.05f;
    }
    EXPECT_GE(blended, 1);
}

TEST_F(Painting, FillsAndClipsCutWithoutSqueezing)
{
    const Sprite flag = Flag("flag");
    Paint([&] { painter.DrawSprite(flag, WHOLE, {}, {Fill::Method::RADIAL, 0.625f}); });
    EXPECT_EQ(At(150, 150), Color::RED);
    EXPECT_EQ(At(80, 20), BLUE);
    EXPECT_EQ(At(20, 80), Color::BLACK);

    Paint([&] { painter.DrawSprite(flag, WHOLE, {}, {Fill::Method::VERTICAL, 0.6f}); });
    EXPECT_EQ(At(100, 90), BLUE);
    EXPECT_EQ(At(100, 130), Color::BLACK);

    Paint([&] {
        painter.SetState({.transform = {{0, 1}, {-1, 0}, {200, 0}}, .clip = Rect{{0, 0}, {120, 50}}});
        painter.DrawSprite(flag, WHOLE);
    });
    EXPECT_EQ(At(90, 40), Color::RED);
    EXPECT_EQ(At(110, 40), BLUE);
    EXPECT_EQ(At(90, 60), Color::BLACK);
}

TEST_F(Painting, ManyCardsShareAFewDrawCallsAndKeepTheirOrder)
{
    const TextLayout label("12", {.size = 8});
    const Sprite flag = Flag("flag");
    Paint([&] {
        for (int i = 0; i < 16; ++i) {
            const Vec2 corner = Vec2(i % 4, i / 4) * 50.0f;
            painter.SetState({.clip = Rect{corner, corner + 50.0f}});
            painter.DrawPanel({corner, corner + 50.0f}, {Color::WHITE, 3, 1, BLUE, {Color::BLACK}});
            painter.DrawSprite(flag, {corner + 20.0f, corner + 30.0f});
            painter.DrawText(label, corner);
        }
        painter.SetState({});
        painter.DrawPanel({{0, 0}, {100, 200}}, {BLUE});
    });
    EXPECT_LE(Gpu::DrawCalls(), 6);
    EXPECT_EQ(At(125, 128), Color::RED);
    EXPECT_EQ(At(75, 128), BLUE);
    EXPECT_EQ(rendered, std::vector{20});
}

TEST_F(Painting, AFullAtlasForgetsOnlyWhatIsNoLongerShown)
{
    const Sprite kept = Flag("kept");
    const Sprite dropped = Flag("dropped");
    const auto draw = [&](const Sprite& sprite, float side) { painter.DrawSprite(sprite, {{0, 0}, Vec2(side)}); };
    Paint([&] { draw(dropped, 30); });
    for (int i = 0; i < 40; ++i) {
        Paint([&] {
            draw(Flag("filler"), 140);
            draw(kept, 20);
        });
        ASSERT_EQ(At(10, 15), Color::RED);
        ASSERT_EQ(At(10, 5), BLUE);
    }
    Paint([&] { draw(dropped, 30); });
    EXPECT_EQ(std::ranges::count(rendered, 40), 1);
    EXPECT_EQ(std::ranges::count(rendered, 60), 2);
}

TEST_F(Painting, CardsWithPicturesOfTheirOwnUnderTheirLabelsTakeADrawCallForEachPictureAndTwoMore)
{
    constexpr int CARDS = 8;
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < CARDS; ++i) {
        RenderTarget picture(4, 4, false);
        picture.Draw([] { Gpu::Clear(BLUE); });
        pictures.push_back(picture.ColorTexture());
    }
    const long before = Gpu::DrawCalls();
    Paint([&] {
        for (int i = 0; i < CARDS; ++i) {
            const Vec2 corner = Vec2(i % 4, i / 4) * 50.0f;
            painter.DrawPanel({corner, corner + 48.0f}, {Color::WHITE});
            painter.DrawTexture(pictures[size_t(i)], {corner + 4.0f, corner + 44.0f});
            painter.DrawPanel({corner + 10.0f, corner + 20.0f}, {Color::RED});
        }
    });
    EXPECT_LE(Gpu::DrawCalls() - before, CARDS + 2);
    for (int i = 0; i < CARDS; ++i) {
        const Vec2 corner = Vec2(i % 4, i / 4) * 50.0f;
        EXPECT_EQ(At(int(corner.x) + 15, int(corner.y) + 15), Color::RED) << i;
        EXPECT_EQ(At(int(corner.x) + 30, int(corner.y) + 30), BLUE) << i;
        EXPECT_EQ(At(int(corner.x) + 2, int(corner.y) + 2), Color::WHITE) << i;
    }
}

TEST_F(Painting, AnAtlasGrowsByStripsAndGivesThemBackWhenTheNextScreenFitsInLess)
{
    constexpr size_t PAGE = size_t(Atlas::PAGE_SIZE.x) * Atlas::PAGE_SIZE.y;
    constexpr size_t STRIP = size_t(Atlas::PAGE_SIZE.x) * Atlas::STRIP_ROWS;
    // With its frame, a picture takes 292 columns and rows; a page has room for two rows of them, a strip for one.
    const Bitmap picture(290, 290);
    constexpr int A_SHELF = Atlas::PAGE_SIZE.x / 292;
    constexpr int A_PAGE = A_SHELF * (Atlas::PAGE_SIZE.y / 292);
    static_assert(Atlas::STRIP_ROWS / 292 == 1);
    Atlas atlas;
    int next = 0;
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) atlas.Add({Atlas::Kind::SPRITE, {next++}}, picture);
    };

    atlas.BeginFrame();
    add(A_PAGE);
    EXPECT_EQ(atlas.PixelsHeld(), PAGE);
    add(1);
    EXPECT_EQ(atlas.PixelsHeld(), PAGE + STRIP);
    add(A_SHELF);
    EXPECT_EQ(atlas.PixelsHeld(), PAGE + 2 * STRIP);

    // Another screen, which needs a strip too, while nothing of the first is shown any more.
    for (int frame = 0; frame < 3; ++frame) atlas.BeginFrame();
    add(A_PAGE + A_SHELF);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.PixelsHeld(), PAGE + STRIP);
    EXPECT_NE(atlas.Find({Atlas::Kind::SPRITE, {next - 1}}), nullptr);
    EXPECT_EQ(atlas.Find({Atlas::Kind::SPRITE, {0}}), nullptr);
}

// Opaque pictures of one size fill the page and go; others, of another size, are packed anew in their place.
TEST_F(Painting, AnAtlasPackedAnewLeavesClearWhatItsPicturesDoNotCover)
{
    const auto opaque = [](int side) {
        Bitmap picture(side, side);
        std::ranges::fill(picture.pixels, UINT8_MAX);
        return picture;
    };
    Atlas atlas;
    int next = 0;
    const auto add = [&](int count, const Bitmap& picture) {
        for (int i = 0; i < count; ++i) atlas.Add({Atlas::Kind::SPRITE, {next++}}, picture);
    };
    // Twelve of the first fill the page's first 1800 columns and 600 rows; three more take a strip.
    atlas.BeginFrame();
    add(15, opaque(Atlas::MAX_SHARED_SIZE));
    for (int frame = 0; frame < 3; ++frame) atlas.BeginFrame();
    const int first = next;
    add(14, opaque(290));
    add(1, opaque(10));
    atlas.BeginFrame();
    ASSERT_EQ(atlas.Find({Atlas::Kind::SPRITE, {0}}), nullptr);

    const Stamp* small = atlas.Find({Atlas::Kind::SPRITE, {next - 1}});
    ASSERT_NE(small, nullptr);
    Texture& page = *small->texture;
    // The texels that the pictures on the page take with their frames, in the order that they are stored in.
    std::vector<bool> covered(size_t(page.Width()) * size_t(page.Height()));
    for (int key = first; key < next; ++key) {
        const Stamp* stamp = atlas.Find({Atlas::Kind::SPRITE, {key}});
        ASSERT_NE(stamp, nullptr);
        if (stamp->texture != &page) continue;
        const Vec2 whole(page.Width(), page.Height());
        const glm::ivec2 corner = glm::ivec2(glm::round(Vec2(stamp->uv.min.x, stamp->uv.max.y) * whole)) - 1;
        for (int y = corner.y; y < corner.y + stamp->size.y + 2; ++y)
            for (int x = corner.x; x < corner.x + stamp->size.x + 2; ++x) covered[size_t(y * page.Width() + x)] = true;
    }
    Bitmap texels;
    RenderTarget::DrawInto(page, false, [&] { texels = RenderTarget::ReadBound(); });
    int stale = 0;
    for (int y = 0; y < texels.height; ++y)
        for (int x = 0; x < texels.width; ++x)
            stale += !covered[size_t((texels.height - 1 - y) * page.Width() + x)] && texels.At(x, y)[3] != 0;
    EXPECT_EQ(stale, 0);
}

TEST_F(Painting, AnAtlasPacksPicturesOfManySizesCloselyBeforeItTakesAStrip)
{
    // A screen's glyphs and icons: from 12 to 131 columns and from 12 to 97 rows with their frames, in no order.
    constexpr size_t PAGE = size_t(Atlas::PAGE_SIZE.x) * Atlas::PAGE_SIZE.y;
    Atlas atlas;
    atlas.BeginFrame();
    size_t area = 0;
    for (int next = 0;; ++next) {
        const Bitmap picture(10 + next * 37 % 120, 10 + next * 53 % 86);
        atlas.Add({Atlas::Kind::SPRITE, {next}}, picture);
        if (atlas.PixelsHeld() > PAGE) break;
        area += size_t(picture.width + 2) * size_t(picture.height + 2);
    }
    EXPECT_GT(double(area) / PAGE, 0.85);
}

TEST_F(Painting, ALargePictureIsKeptWhileItShowsAndGoesSoonAfter)
{
    const Sprite large = Flag("large");
    for (const int framesWithout : {0, 10, 70}) {
        for (int i = 0; i < framesWithout; ++i) Paint([] {});
        Paint([&] { painter.DrawSprite(large, {{0, 0}, Vec2(200)}); });
        ASSERT_EQ(At(100, 150), Color::RED);
        EXPECT_EQ(rendered.size(), framesWithout == 70 ? 2u : 1u);
    }
}

TEST_F(Painting, APictureMadeInPiecesGoesOnWhileTheFrameHasTimeAndShowsOnceTheLastIsDone)
{
    // A piece that takes longer than a frame may spend on pictures is the frame's last.
    painter.SetSpriteBudget(std::chrono::milliseconds(1));
    stepTime = std::chrono::milliseconds(2);
    const Sprite pieces = Stepwise("pieces");
    for (int picture = 1; picture <= 4; ++picture) {
        Paint([&] { painter.DrawSprite(pieces, WHOLE); });
        EXPECT_EQ(At(100, 100), picture < 3 ? Color::BLACK : Color::RED) << picture;
        EXPECT_EQ(steps, std::min(picture, 3)) << picture;
    }

    // With time to spare, one frame makes it all.
    stepTime = {};
    painter.SetSpriteBudget(std::chrono::seconds(1));
    Paint([&] { painter.DrawSprite(Stepwise("in one frame"), WHOLE); });
    EXPECT_EQ(At(100, 100), Color::RED);
    EXPECT_EQ(steps, 6);

    // Without a limit, as for a screenshot, the picture is finished at once, as it is by Render.
    painter.SetSpriteBudget(std::nullopt);
    Paint([&] { painter.DrawSprite(Stepwise("at once"), WHOLE); });
    EXPECT_EQ(At(100, 100), Color::RED);
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(Stepwise("rendered").Render({4, 4}).Get(1, 1), Color::RED);
    EXPECT_EQ(steps, 12);
}

// Each holds what it is made from until it is done, so two shown together are made one after the other.
TEST_F(Painting, PicturesMadeInPiecesAreMadeOneAtATime)
{
    // A piece a frame.
    painter.SetSpriteBudget(std::chrono::milliseconds(1));
    stepTime = std::chrono::milliseconds(2);
    const Sprite first = Stepwise("first");
    const Sprite second = Stepwise("second");
    std::vector<int> stepsSeen;
    for (int picture = 1; picture <= 7; ++picture) {
        Paint([&] {
            painter.DrawSprite(first, {{0, 0}, {100, 200}});
            painter.DrawSprite(second, {{100, 0}, {200, 200}});
        });
        stepsSeen.push_back(steps);
        if (picture == 3) EXPECT_EQ(At(150, 100), Color::BLACK);
    }
    EXPECT_EQ(stepsSeen, (std::vector{1, 2, 3, 4, 5, 6, 6}));
    EXPECT_EQ(At(50, 100), Color::RED);
    EXPECT_EQ(At(150, 100), Color::RED);

    // One that stops showing holds the next back only until it has missed a frame.
    stepsSeen.clear();
    const Sprite dropped = Stepwise("dropped");
    const Sprite next = Stepwise("next");
    Paint([&] { painter.DrawSprite(dropped, WHOLE); });
    for (int picture = 1; picture <= 4; ++picture) {
        Paint([&] { painter.DrawSprite(next, WHOLE); });
        stepsSeen.push_back(steps);
    }
    EXPECT_EQ(stepsSeen, (std::vector{7, 8, 9, 10}));
    EXPECT_EQ(At(100, 100), Color::RED);

    // Work on a picture at a size that no longer shows goes as soon as it is begun at another.
    const Sprite growing = Stepwise("growing");
    Paint([&] { painter.DrawSprite(growing, {{0, 0}, {50, 50}}); });
    EXPECT_EQ(held.use_count(), 3);
    for (int picture = 0; picture < 2; ++picture) Paint([&] { painter.DrawSprite(growing, WHOLE); });
    EXPECT_EQ(held.use_count(), 3);
}

// An icon that waits for the background threads, as on a busy machine, holds nothing that a picture made in pieces
// need wait for.
TEST_F(Painting, APictureMadeInPiecesDoesNotWaitForAnIconMadeAside)
{
    painter.SetSpriteBudget(std::chrono::seconds(1));
    Background::Allow(0);
    const Sprite icon = Sprite::Named("ico_gem");
    const Sprite view = Stepwise("view");
    for (int picture = 0; picture < 3; ++picture)
        Paint([&] {
            painter.DrawSprite(icon, {{0, 0}, {40, 40}});
            painter.DrawSprite(view, {{100, 100}, {200, 200}});
        });
    Background::Allow(std::nullopt);
    EXPECT_EQ(At(150, 150), Color::RED);
}

// Of those that wait, the smallest begins first, as a screen's fish before the views of the maps beside them, though
// it is asked for after them and after the frame's time has run out.
TEST_F(Painting, OfThePicturesMadeInPiecesThatWaitTheSmallestBeginsFirst)
{
    // A piece a frame.
    painter.SetSpriteBudget(std::chrono::milliseconds(1));
    stepTime = std::chrono::milliseconds(2);
    const Sprite first = Stepwise("first");
    const Sprite large = Stepwise("large");
    const Sprite small = Stepwise("small");
    for (int picture = 1; picture <= 6; ++picture)
        Paint([&] {
            painter.DrawSprite(first, {{0, 0}, {100, 100}});
            painter.DrawSprite(large, {{100, 0}, {200, 100}});
            painter.DrawSprite(small, {{0, 100}, {50, 150}});
        });
    EXPECT_EQ(At(50, 50), Color::RED);
    EXPECT_EQ(At(25, 125), Color::RED);
    EXPECT_EQ(At(150, 50), Color::BLACK);
    EXPECT_EQ(steps, 6);
}

// An icon's picture is made on another thread, which costs the frame nothing while it waits, so it comes even in
// frames that have no time left for pictures; and one shown at two sizes at once, as a currency's beside a price and in
// the top bar, gets both rather than the work at either size giving up the other's.
TEST_F(Painting, AnIconMadeAsideShowsAtEachSizeItIsShownAt)
{
    const struct {
        std::string_view icon;
        std::chrono::milliseconds budget;
        std::vector<Rect> places;
    } cases[] = {
        {"ico_gem", std::chrono::milliseconds(0), {{{0, 0}, {40, 40}}}},
        {"ico_energy", std::chrono::seconds(1), {{{0, 0}, {40, 40}}, {{100, 100}, {160, 160}}}},
    };
    for (const auto& [icon, budget, places] : cases) {
        painter.SetSpriteBudget(budget);
        const Sprite sprite = Sprite::Named(icon);
        const auto draw = [&] {
            for (const Rect& place : places) painter.DrawSprite(sprite, place);
        };
        constexpr int MOST_PICTURES = 1000;
        Paint(draw);
        for (int picture = 0; picture < MOST_PICTURES && !painter.SpritesAwaited().empty(); ++picture) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Paint(draw);
        }
        EXPECT_EQ(painter.SpritesAwaited(), std::vector<std::string>{}) << icon;
        for (const Rect& place : places)
            EXPECT_NE(At(int(place.Center().x), int(place.Center().y)), Color::BLACK) << icon;
    }
}

// A picture wanted at once, as for a model's texture or the window's icon, is made by the thread that wants it, rather
// than waited for behind the background threads' work, which on a busy machine may not even have begun.
TEST_F(Painting, AnIconWantedAtOnceIsMadeWithoutTheBackgroundThreads)
{
    const Sprite icon = Sprite::Named("ico_gem");
    Background::Allow(0);
    auto made = std::async(std::launch::async, [&] { return icon.Render({40, 40}); });
    const bool done = made.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    Background::Allow(std::nullopt);
    EXPECT_TRUE(done);
    EXPECT_EQ(made.get().height, 40);
}

TEST_F(Painting, WorkOnAPictureThatNoLongerShowsIsGivenUp)
{
    // A piece a frame.
    painter.SetSpriteBudget(std::chrono::milliseconds(1));
    stepTime = std::chrono::milliseconds(2);
    const Sprite pieces = Stepwise("pieces");
    Paint([&] { painter.DrawSprite(pieces, WHOLE); });
    for (int i = 0; i < 70; ++i) Paint([] {});
    for (int i = 0; i < 3; ++i) Paint([&] { painter.DrawSprite(pieces, WHOLE); });
    EXPECT_EQ(At(100, 100), Color::RED);
    EXPECT_EQ(steps, 4);
}

// A small picture made in pieces, as the lobby's view of its map, comes back at once when it shows again after the
// atlas let go of it, as it does while a screen covers the lobby, rather than being painted afresh; a large one has a
// texture of its own, which the atlas keeps for a while, and is made again.
TEST_F(Painting, ASmallPictureMadeInPiecesIsNotMadeAgainAfterTheAtlasLetGoOfIt)
{
    painter.SetSpriteBudget(std::chrono::seconds(1));
    for (const auto& [name, side, stepsAfter] : {std::tuple{"small", 50.0f, 3}, std::tuple{"large", 200.0f, 6}}) {
        steps = 0;
        const Sprite view = Stepwise(name);
        const auto draw = [&] { painter.DrawSprite(view, {{0, 0}, Vec2(side)}); };
        for (int picture = 0; picture < 3; ++picture) Paint(draw);
        ASSERT_EQ(steps, 3) << name;
        for (int picture = 0; picture < 70; ++picture)
            Paint([&] { painter.DrawSprite(Flag("filler"), {{0, 0}, Vec2(140)}); });
        for (int picture = 0; picture < 3 && At(20, 20) != Color::RED; ++picture) Paint(draw);
        EXPECT_EQ(At(20, 20), Color::RED) << name;
        EXPECT_EQ(steps, stepsAfter) << name;
    }
}

TEST_F(Painting, APictureMadeInPiecesIsKeptInTheFolderOfPicturesForTheNextRun)
{
    const TemporaryFolder folder;
    PictureFolder::Open(folder.Path(), {});
    painter.SetSpriteBudget(std::chrono::seconds(1));
    const Sprite view = Stepwise("view");
    Paint([&] { painter.DrawSprite(view, WHOLE); });
    ASSERT_EQ(steps, 3);

    // A new painter, as after a restart, shows it in its first frame without making it again.
    Painter next;
    target.Bind();
    Gpu::Clear(Color::BLACK);
    next.SetSpriteBudget(std::chrono::seconds(1));
    next.Begin({target.Width(), target.Height()}, WHOLE.max);
    next.DrawSprite(view, WHOLE);
    next.End();
    picture = target.Read();
    EXPECT_EQ(At(100, 100), Color::RED);
    EXPECT_EQ(steps, 3);
}

// A picture that a screen may show soon is made ahead in frames that make no other, and shows at once when it does.
TEST_F(Painting, AForeseenPictureIsMadeWhenNothingElseIsAndShowsAtOnce)
{
    painter.SetSpriteBudget(std::chrono::milliseconds(1));
    stepTime = std::chrono::milliseconds(2);
    const Sprite ahead = Stepwise("ahead");
    Painter::Foresee(ahead, WHOLE.Size() * 2.0f);
    for (int picture = 0; picture < 4; ++picture) {
        Painter::AllowForesight();
        Paint([] {});
    }
    EXPECT_EQ(steps, 0) << "nothing is made ahead that cannot be kept";

    const TemporaryFolder folder;
    PictureFolder::Open(folder.Path(), {});
    Painter::Foresee(ahead, WHOLE.Size() * 2.0f);
    const Sprite shown = Stepwise("shown");
    const auto paintAllowed = [&](int pictures) {
        for (int picture = 0; picture < pictures; ++picture) {
            Painter::AllowForesight();
            Paint([&] { painter.DrawSprite(shown, {{0, 0}, Vec2(50)}); });
        }
    };
    paintAllowed(3);
    EXPECT_EQ(steps, 3) << "what shows comes first";
    for (int picture = 0; picture < 3; ++picture) Paint([&] { painter.DrawSprite(shown, {{0, 0}, Vec2(50)}); });
    EXPECT_EQ(steps, 3) << "nothing is made ahead in a picture that none let";
    paintAllowed(3);
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(PictureFolder::Has("ahead", {400, 400}));

    Paint([&] { painter.DrawSprite(ahead, WHOLE); });
    EXPECT_EQ(At(100, 100), Color::RED);
    EXPECT_EQ(steps, 6);
}

// On a full disk, or in a folder that cannot be written, a picture made ahead would be made for nothing.
TEST_F(Painting, NothingMoreIsMadeAheadOnceAPictureCannotBeKept)
{
    painter.SetSpriteBudget(std::chrono::milliseconds(1));
    stepTime = std::chrono::milliseconds(2);
    const TemporaryFolder folder;
    PictureFolder::Open(folder.Path(), {});
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::filesystem::remove_all(entry.path());
        std::ofstream(entry.path()) << "not a folder";
    }
    Painter::Foresee(Stepwise("first"), WHOLE.Size());
    Painter::Foresee(Stepwise("second"), WHOLE.Size());
    for (int picture = 0; picture < 8; ++picture) {
        Painter::AllowForesight();
        Paint([] {});
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(Painter::Foreseeing());
    Painter::Foresee(Stepwise("third"), WHOLE.Size());
    EXPECT_FALSE(Painter::Foreseeing());
}

// A kept part that comes out alike in two frames is laid over from its texture from the next one on, beneath what
// follows it, and looks as it did when drawn afresh; a change shows in the frame that makes it, and a part that shows a
// render target's texture, which may change by itself, is never kept.
TEST_F(Painting, APartThatStaysTheSameIsLaidOverFromItsOwnTexture)
{
    const Sprite flag = Flag("flag");
    const TextLayout label("12", {.size = 12});
    RenderTarget live(8, 8, false);
    const auto draw = [&](Color color, bool showLive) {
        return [&, color, showLive] {
            painter.DrawPanel(WHOLE.Grown(-4), {Color::WHITE.WithAlpha(0.3f)});
            painter.BeginKept(&flag);
            painter.SetState({.alpha = 0.8f});
            painter.DrawPanel({{20, 20}, {120, 90}}, {color.WithAlpha(0.6f), 12, 2, BLUE, {Color::BLACK, 4, {0, -3}}});
            painter.DrawSprite(flag, {{30, 30}, {60, 60}});
            painter.DrawText(label, {70, 40});
            if (showLive) painter.DrawTexture(live.ColorTexture(), {{150, 150}, {160, 160}});
            painter.SetState({});
            painter.EndKept();
            painter.DrawPanel({{100, 50}, {150, 150}}, {Color{0, 1, 0, 0.5f}});
        };
    };
    const auto near = [](const Bitmap& a, const Bitmap& b) {
        for (size_t i = 0; i < a.pixels.size(); ++i)
            if (std::abs(a.pixels[i] - b.pixels[i]) > 1) return false;
        return true;
    };

    Paint(draw(Color::RED, false));
    const Bitmap fresh = picture;
    std::vector<int> laid;
    for (int frame = 2; frame <= 5; ++frame) {
        Paint(draw(Color::RED, false));
        laid.push_back(painter.KeptPartsLaid());
        EXPECT_TRUE(near(picture, fresh)) << frame;
    }
    EXPECT_EQ(laid, (std::vector{0, 1, 1, 1}));
    EXPECT_GT(At(110, 60).g, At(110, 45).g + 0.3f);

    Paint(draw(Color::WHITE, false));
    EXPECT_EQ(painter.KeptPartsLaid(), 0);
    EXPECT_GT(At(40, 80).g, 0.5f);

    for (int frame = 0; frame < 4; ++frame) Paint(draw(Color::RED, true));
    EXPECT_EQ(painter.KeptPartsLaid(), 0);
    EXPECT_LT(At(40, 80).g, 0.5f);

    // Nor is one that adds light, which would not be cut off at white beneath a translucent quad.
    for (int frame = 0; frame < 4; ++frame) {
        Paint([&] {
            painter.BeginKept(&label);
            painter.SetState({.additive = true});
            painter.DrawPanel({{20, 20}, {120, 90}}, {Color::RED});
            painter.SetState({});
            painter.DrawPanel({{20, 20}, {120, 90}}, {Color::WHITE.WithAlpha(0.5f)});
            painter.EndKept();
        });
    }
    EXPECT_EQ(painter.KeptPartsLaid(), 0);
}

// While the driver is busy, a frame's new pictures lie on a texture of their own, and move into the pages before the
// next frame; either way they show where they are drawn.
TEST_F(Painting, NewPicturesShowBeforeAndAfterTheyMoveIntoThePages)
{
    const Sprite flag = Flag("flag");
    const TextLayout label("88", {.size = 40});
    painter.SetDriverBusy(true);
    Bitmap first;
    for (int frame = 0; frame < 3; ++frame) {
        Paint([&] {
            painter.DrawSprite(flag, {{0, 0}, {60, 60}});
            painter.DrawText(label, {100, 100});
        });
        if (frame == 0) first = picture;
        ASSERT_EQ(At(30, 45), Color::RED) << frame;
        ASSERT_EQ(At(30, 15), BLUE) << frame;
        ASSERT_EQ(picture.pixels, first.pixels) << frame;
    }
    EXPECT_EQ(rendered.size(), 1u);
}

// A picture given up halfway, as when a widget throws, leaves no part open to swallow the next one.
TEST_F(Painting, APartLeftOpenDoesNotSwallowTheNextPicture)
{
    Paint([&] {
        painter.BeginKept(&picture);
        painter.DrawPanel(WHOLE, {BLUE});
    });
    Paint([&] { painter.DrawPanel(WHOLE, {Color::RED}); });
    EXPECT_EQ(At(100, 100), Color::RED);
}

TEST_F(Painting, ItPaintsAgainAfterAShutdown)
{
    for (int run = 0; run < 2; ++run) {
        Paint([&] { painter.DrawSprite(Flag("flag"), WHOLE); });
        EXPECT_EQ(At(100, 150), Color::RED);
        RunShutdown();
    }
}

TEST(Sprites, EveryIconRendersAndOnlyPicturesDecode)
{
    for (const std::string& file : Assets::List("icons", ".svg")) {
        const Sprite icon = Sprite::Named(std::filesystem::path(file).stem().string());
        const Bitmap bitmap = icon.Render(icon.NativeSize() / 4.0f);
        EXPECT_GT(bitmap.Mean(0, 0, bitmap.width, bitmap.height).a, 0) << file;
    }
    EXPECT_THROW(Sprite::Named("no_such_icon"), AssetError);
    for (const std::string_view bytes : {"", "<svg width='1' height='1'/>", "\x89PNG\r\n\x1A\n"})
        EXPECT_FALSE(Sprite::Decode(bytes));
}

} // namespace
} // namespace tw
