#include "server/ServerTest.h"
#include "server/storage/Database.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace tw::server {

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::string Read(const fs::path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void Write(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

constexpr int UNKNOWN_ACCOUNT = 2;
constexpr int64_t GOLD = Balance::STARTING_GOLD + 5000;

void Flip(const fs::path& file, size_t at, size_t count)
{
    std::string bytes = Read(file);
    if (at >= bytes.size()) throw std::out_of_range("nothing to flip in " + file.string());
    for (size_t index = at; index < at + count; ++index) bytes.at(index) ^= '\xFF';
    Write(file, bytes);
}

void Flip32(const fs::path& file, size_t at)
{
    Flip(file, at, 32);
}

/// Where SQLite keeps the version that the server gives its save, in four bytes of the file's head.
constexpr size_t VERSION_AT = 60;

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    /// Whether something is left to keep as the damaged file.
    bool leavesAFile = true;
};

const Damage DAMAGES[] = {
    {"truncated to half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"32 bytes of the player's purse flipped",
     [](const fs::path& file) { Flip32(file, Read(file).find(fmt::format("{{\"gold\":{}", GOLD))); }},
    {"32 bytes of the second page's head flipped", [](const fs::path& file) { Flip32(file, 4096); }},
    {"the version in the file's head flipped", [](const fs::path& file) { Flip(file, VERSION_AT, 4); }},
    {"deleted", [](const fs::path& file) { fs::remove(file); }, false},
    {"emptied", [](const fs::path& file) { Write(file, ""); }, false},
};

class Save : public ServerTest {
protected:
    Save() { StartANewSave(); }

    void StartANewSave()
    {
        UseDataFolder();
        Arrange().Give(SortID::GOLD, 5000);
    }

    fs::path File() const { return folder.path / "server.db"; }
    fs::path Copy() const { return folder.path / "server.db.copy"; }

    /// A server that stops has brought its copy up to date.
    void StopAndDamage(const Damage& damage)
    {
        server.reset();
        damage.apply(File());
    }
};

TEST_F(Save, ADamagedOrMissingSaveIsRestoredFromItsCopyAndTheDamagedFileKept)
{
    ASSERT_EQ(Gold(), GOLD);
    int kept = 0;
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        StopAndDamage(damage);
        const std::string damaged = Read(File());
        Restart();
        EXPECT_EQ(server->SaveOpened(), SaveFound::RESTORED);
        EXPECT_EQ(LogIn()["userGold"], GOLD);
        EXPECT_FALSE(fs::exists(Copy().string() + "-wal")) << "it would be taken for the next copy's log";
        if (damage.leavesAFile) EXPECT_TRUE(Read(fmt::format("{}.damaged-{}", File().string(), ++kept)) == damaged);
    }
}

TEST_F(Save, WithoutASoundCopyTheStandaloneServerRefusesAndNamesTheFile)
{
    const std::function<void()> spoilCopies[] = {
        [this] { fs::remove(Copy()); },
        [this] { fs::resize_file(Copy(), fs::file_size(Copy()) / 2); },
    };
    for (const Damage& damage : DAMAGES) {
        for (const auto& spoilCopy : spoilCopies) {
            SCOPED_TRACE(damage.name);
            StartANewSave();
            server.reset();
            spoilCopy();
            damage.apply(File());
            const bool existed = fs::exists(File());
            if (!existed && !fs::exists(Copy())) continue; // which is a first start
            const std::string save = Read(File());
            const std::string copy = Read(Copy());

            EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StorageError>(
                                                AllOf(HasSubstr(File().string()), HasSubstr("Nothing was changed"))));
            EXPECT_EQ(fs::exists(File()), existed);
            EXPECT_TRUE(Read(File()) == save && Read(Copy()) == copy);
            fs::remove_all(folder.path);
        }
    }
}

TEST_F(Save, WithoutASoundCopyTheGameBeginsANewSaveAndSaysSo)
{
    options.startAfreshWhenLost = true;
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        StartANewSave();
        const std::string lostUser = me.userID;
        server.reset();
        fs::remove(Copy());
        damage.apply(File());
        const std::string damaged = Read(File());
        Restart();

        const bool nothingWasThere = damage.name == std::string_view("deleted");
        EXPECT_EQ(server->SaveOpened(), nothingWasThere ? SaveFound::NEW : SaveFound::LOST);
        if (damage.leavesAFile) EXPECT_TRUE(Read(File().string() + ".damaged-1") == damaged);
        EXPECT_EQ(Send(Packet::GAME_LOGIN, {{"socialType", 0}, {"socialID", "-1"}, {"socialIDX", "-1"}})["ret"],
                  UNKNOWN_ACCOUNT);
        me = Guest("another-device");
        EXPECT_NE(me.userID, lostUser);
        server.reset();
        fs::remove_all(folder.path);
    }
}

TEST_F(Save, TheCopyFollowsTheSaveWhileTheServerRuns)
{
    server.reset();
    const auto crashOnceCopied = [this] {
        Restart();
        Arrange().Give(SortID::GOLD, 1);
        const fs::path probe = folder.path / "probe.db";
        const std::string gold = fmt::format("\"gold\":{}", GOLD + 1);
        for (bool copied = false; !copied; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
            fs::copy_file(Copy(), probe, fs::copy_options::overwrite_existing);
            copied = Database(probe).FindText("SELECT group_concat(json) FROM sections", {})->find(gold) !=
                     std::string::npos;
        }
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(crashOnceCopied(), testing::KilledBySignal(SIGKILL), "");
    fs::resize_file(File(), fs::file_size(File()) / 2);
    Restart();
    EXPECT_EQ(server->SaveOpened(), SaveFound::RESTORED);
    EXPECT_EQ(Gold(), GOLD + 1);
}

TEST_F(Save, TwoServersOnOneFolderKeepOneSoundCopy)
{
    std::optional<GameServer> second(options);
    Arranger other(*second, me.userID);
    testing::internal::CaptureStderr();
    // Long enough for each server to copy several times while the other does.
    constexpr int TURNS = 400;
    for (int turn = 0; turn < TURNS; ++turn) {
        (turn % 2 ? other : Arrange()).Give(SortID::GOLD, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    second.reset();
    server.reset();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("not copied")));

    fs::resize_file(File(), fs::file_size(File()) / 2);
    Restart();
    EXPECT_EQ(server->SaveOpened(), SaveFound::RESTORED);
    EXPECT_EQ(Gold(), GOLD + TURNS);
}

} // namespace

} // namespace tw::server
