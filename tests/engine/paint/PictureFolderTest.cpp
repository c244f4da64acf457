/*
 * Checks how bitmaps kept on disk under a name and a size come back, are shrunk, go stale and make
 * room for others. The fixture builds a temporary folder with one source file in it and opens
 * PictureFolder on both. Tests then call Keep, Find and Has, with Reopen standing for a new run of
 * the program. FilesKept judges what lies on disk, since a picture that is no longer found could
 * still be taking up space.
 */
#include "engine/paint/PictureFolder.h"

#include "core/Shutdown.h"
#include "platform/Fakes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Byte n holds n * 7 modulo 256, so byte 37 holds 259 - 256 = 3. As 7 shares no factor with 256,
// the values repeat after 256 bytes and not sooner, which lets a comparison notice pixels that
// have shifted.
Bitmap Gradient(int width, int height)
{
    Bitmap picture(width, height);
    for (size_t byte = 0; byte < picture.pixels.size(); ++byte) picture.pixels[byte] = uint8_t(byte * 7);
    return picture;
}

class KeptPictures : public testing::Test {
protected:
    KeptPictures()
    {
        fs::create_directories(sources);
        // The stream is a temporary, so it is closed and its text written out before Reopen hands
        // the sources over.
        std::ofstream(sources / "recipe.xml") << "<map/>";
        Reopen();
    }
    // Runs before the members are destroyed, so the temporary folder still exists during shutdown.
    ~KeptPictures() override { RunShutdown(); }

    void Reopen() { PictureFolder::Open(temporary.Path() / "pictures", {sources}); }

    /// The files beneath the folder of pictures, whatever their names.
    size_t FilesKept() const
    {
        size_t files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(temporary.Path() / "pictures"))
            files += entry.is_regular_file();
        return files;
    }

    // Must stay above sources, whose initialiser asks it for its path.
    TemporaryFolder temporary;
    fs::path sources = temporary.Path() / "assets";
};

TEST_F(KeptPictures, APictureComesBackAtItsSizeAfterARestart)
{
    const Bitmap view = Gradient(30, 20);
    PictureFolder::Keep("map_thum_100", view);
    RunShutdown();
    EXPECT_FALSE(PictureFolder::Find("map_thum_100", {30, 20})) << "nothing is kept before a folder is opened";

    Reopen();
    const std::optional<Bitmap> found = PictureFolder::Find("map_thum_100", {30, 20});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pixels, view.pixels);
    // The proportions are the same but the size is larger: a kept picture is not enlarged to
    // serve.
    EXPECT_FALSE(PictureFolder::Find("map_thum_100", {60, 40}));
    EXPECT_FALSE(PictureFolder::Find("map_thum_200", {30, 20}));

    // A name that could reach beyond the folder is never kept.
    for (const char* name : {"../escape", "a/b", "", "dot.name"}) {
        PictureFolder::Keep(name, view);
        EXPECT_FALSE(PictureFolder::Find(name, {30, 20})) << name;
    }
    EXPECT_EQ(FilesKept(), 1u);
    // FilesKept looks beneath the folder of pictures alone, so a file written one folder up needs
    // a check of its own.
    EXPECT_FALSE(fs::exists(temporary.Path() / "escape-30x20.picture"));
}

TEST_F(KeptPictures, ASmallerSizeIsShrunkFromTheSmallestLargerPictureOfTheSameProportions)
{
    Bitmap large(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) large.Set(x, y, x < 20 ? Color::RED : Color::BLACK);
    // Left unpainted, so red in a shrunk picture shows that the 40x30 one was its source.
    Bitmap larger(80, 60);
    PictureFolder::Keep("fish_ico_002", large);
    PictureFolder::Keep("fish_ico_002", larger);
    // Its name continues fish_ico_002 and it has exactly the 12x9 asked for below, so a match on
    // the mere beginning of a name would return it.
    PictureFolder::Keep("fish_ico_0021", Gradient(12, 9));

    const std::optional<Bitmap> small = PictureFolder::Find("fish_ico_002", {20, 15});
    ASSERT_TRUE(small);
    EXPECT_EQ(glm::ivec2(small->width, small->height), glm::ivec2(20, 15));
    // Halving 40x30 moves the edge between red and black from x = 20 to x = 10, which leaves 2 on
    // the red side and 17 on the black.
    EXPECT_EQ(small->Get(2, 7), Color::RED);
    EXPECT_EQ(small->Get(17, 7), Color::BLACK);
    EXPECT_TRUE(PictureFolder::Has("fish_ico_002", {20, 15}));
    // Within a pixel's rounding of the same proportions.
    EXPECT_TRUE(PictureFolder::Find("fish_ico_002", {21, 16}));
    // Another sprite whose name begins alike is none of its sizes.
    EXPECT_EQ(PictureFolder::Find("fish_ico_002", {12, 9})->Get(1, 4), Color::RED);
    // 20x20 has other proportions; 90x60 is 3:2 instead of 4:3 and also wider than the widest
    // picture kept.
    for (const glm::ivec2& size : {glm::ivec2(20, 20), glm::ivec2(90, 60)}) {
        EXPECT_FALSE(PictureFolder::Has("fish_ico_002", size)) << size.x << "x" << size.y;
        EXPECT_FALSE(PictureFolder::Find("fish_ico_002", size)) << size.x << "x" << size.y;
    }
}

TEST_F(KeptPictures, PicturesMadeFromOtherFilesAreNeitherFoundNorKeptAndNothingElseGoes)
{
    PictureFolder::Keep("fish_ico_001", Gradient(8, 6));
    // What else the folder holds is left alone.
    const fs::path pictures = temporary.Path() / "pictures";
    fs::create_directories(pictures / "holiday");
    std::ofstream(pictures / "holiday" / "beach.png") << "sand";
    std::ofstream(pictures / "notes.txt") << "mine";
    // New contents in a source make the pictures kept before it stale at the next Open.
    std::ofstream(sources / "recipe.xml") << "<map sky='red'/>";
    Reopen();
    EXPECT_FALSE(PictureFolder::Find("fish_ico_001", {8, 6}));
    // The two foreign files are what remains, so the stale picture was deleted from disk and not
    // merely passed over.
    EXPECT_EQ(FilesKept(), 2u);
    EXPECT_TRUE(fs::exists(pictures / "holiday" / "beach.png"));
    EXPECT_TRUE(fs::exists(pictures / "notes.txt"));
}

TEST_F(KeptPictures, ADamagedOrUnfinishedPictureIsMadeAnew)
{
    PictureFolder::Keep("rod_ico_1", Gradient(8, 6));
    PictureFolder::Keep("rod_ico_2", Gradient(8, 6));
    fs::path kept;
    // Searched for at any depth, because the picture may lie in a folder beneath this one.
    for (const auto& entry : fs::recursive_directory_iterator(temporary.Path() / "pictures"))
        if (entry.path().filename() == "rod_ico_1-8x6.picture") kept = entry.path();
    ASSERT_FALSE(kept.empty());
    fs::resize_file(kept, fs::file_size(kept) - 1);
    std::ofstream(kept.parent_path() / "rod_ico_3-8x6.picture.part") << "cut short";
    // Names that say more than the files hold, whose pictures would be counted as made and never come.
    fs::copy_file(kept.parent_path() / "rod_ico_2-8x6.picture", kept.parent_path() / "rod_ico_2-80x60.picture");
    std::ofstream(kept.parent_path() / "rod_ico_2-x6.picture") << "no width";

    Reopen();
    EXPECT_FALSE(PictureFolder::Has("rod_ico_1", {8, 6}));
    // Only the falsely named 80x60 copy could serve this size, since the real 8x6 picture would
    // have to be enlarged.
    EXPECT_FALSE(PictureFolder::Has("rod_ico_2", {40, 30}));
    EXPECT_FALSE(PictureFolder::Find("rod_ico_1", {8, 6}));
    EXPECT_TRUE(PictureFolder::Find("rod_ico_2", {8, 6}));
    EXPECT_EQ(FilesKept(), 1u);
    // The damaged one is kept again once it has been made.
    PictureFolder::Keep("rod_ico_1", Gradient(8, 6));
    EXPECT_TRUE(PictureFolder::Find("rod_ico_1", {8, 6}));
}

TEST_F(KeptPictures, TheLeastRecentlyUsedGoOnceTheyTakeTooMuch)
{
    // Eight megabytes each, of which five fit.
    const Bitmap large = Gradient(2048, 1024);
    for (int picture = 0; picture < 5; ++picture) PictureFolder::Keep(fmt::format("large_{}", picture), large);
    // Finding counts as use. The order from the oldest becomes 1, 2, 3, 4, 0, so keeping a sixth
    // picture drops large_1.
    ASSERT_TRUE(PictureFolder::Find("large_0", {2048, 1024}));
    PictureFolder::Keep("large_5", large);
    EXPECT_TRUE(PictureFolder::Find("large_0", {2048, 1024}));
    EXPECT_FALSE(PictureFolder::Find("large_1", {2048, 1024}));
    EXPECT_TRUE(PictureFolder::Find("large_5", {2048, 1024}));
    EXPECT_EQ(FilesKept(), 5u);

    // And in the next run, whatever their names.
    ASSERT_TRUE(PictureFolder::Find("large_2", {2048, 1024}));
    // The finds above leave the order 3, 4, 0, 5, 2. It has to survive the reopening for large_6
    // to push out large_3; going by name would drop large_0 instead.
    Reopen();
    PictureFolder::Keep("large_6", large);
    for (const char* name : {"large_0", "large_2", "large_5", "large_6"})
        EXPECT_TRUE(PictureFolder::Has(name, {2048, 1024})) << name;
    EXPECT_FALSE(PictureFolder::Has("large_3", {2048, 1024}));
}

} // namespace
} // namespace tw
