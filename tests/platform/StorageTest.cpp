/*
 * Tests what the platform keeps on disk: preferences, secrets, the data folder and the logs. Most
 * tests write through a service, disturb the files or the process, restart on the same folder and
 * read the values back. Preferences are written at the end of a frame or at shutdown, to a main
 * file and a copy that can each restore the other. Files are altered by hand only after
 * RunShutdown, when the services no longer hold them.
 */
#include "platform/PlatformError.h"
#include "platform/PlatformTest.h"
#include "platform/local/FileLogs.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace tw {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Platform::Preferences;
using Storage = PlatformTest;

TEST_F(Storage, PreferencesKeepTheirKindsAndBytesAcrossARestart)
{
    // The explicit length of 28 counts the leading NUL and the six UTF-8 bytes of the two Korean
    // letters. Without it the literal would end at the NUL and add nothing.
    const std::string large = std::string(3'000'000, 'x') + std::string("\0'; DROP TABLE entry; 낚시", 28);
    Preferences().SetInt("int", INT32_MIN);
    Preferences().SetFloat("float", 0.1f);
    Preferences().SetString("large", large);
    Preferences().SetString("empty", "");
    Preferences().SetInt("gone", 1);
    // Puts "gone" on disk first, so that the deletion has a stored row to remove and must itself
    // survive the restart.
    Platform::Pump();
    Preferences().DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences().GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences().GetFloat("float"), 0.1f);
    // Compared inside EXPECT_TRUE so that a failure does not print three million characters.
    EXPECT_TRUE(Preferences().GetString("large") == large);
    EXPECT_EQ(Preferences().GetString("empty", "absent"), "");
    // A key read as another kind gives the caller's default, not a converted value.
    EXPECT_EQ(Preferences().GetString("int", "another kind"), "another kind");
    EXPECT_FALSE(Preferences().HasKey("gone"));
}

TEST_F(Storage, ACrashKeepsWholeFramesOnly)
{
    // The child process starts on this same folder, which it could not do while the parent still
    // held it.
    RunShutdown();
    const auto crashInsideAWipe = [this] {
        Restart();
        Preferences().SetString("UserID", "42");
        // Ends the frame and so stores 42. The wipe belongs to the next frame, which the kill cuts
        // off, so it must leave no trace.
        Platform::Pump();
        Preferences().DeleteAll();
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(crashInsideAWipe(), KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Preferences().GetString("UserID"), "42");
}

TEST_F(Storage, ADamagedFileIsSetAsideAndItsCopyTakesOver)
{
    // From coarse to subtle: no database at all, half a file, one changed letter in a stored
    // value, and 64 overwritten bytes. The changed letter leaves the file's structure intact, so
    // only a check of the contents can notice it.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "this is no database at all"; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.at(bytes.find("guest-1234")) = 'q'; },
        [](std::string& bytes) { bytes.replace(4096, 64, 64, '\xFF'); },
    };
    Preferences().SetString("UserID", "guest-1234");
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        RunShutdown();
        std::string bytes = ReadFile("preferences.db");
        damage(bytes);
        WriteFile("preferences.db", bytes);
        Restart();
        EXPECT_EQ(Preferences().GetString("UserID"), "guest-1234");
        // Each damaged file is kept byte for byte under the next free number, so a later round
        // does not overwrite an earlier one.
        EXPECT_TRUE(ReadFile(fmt::format("preferences.db.damaged-{}", number)) == bytes);
    }
}

/// Another program that reads a file in one long transaction, as a backup tool does, until it is let go.
class Reader {
public:
    // Returns only once the child holds its read transaction. One pipe reports that the child is
    // ready, the other keeps it waiting until this side closes its end.
    explicit Reader(const fs::path& file)
    {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
            close(ready[0]);
            // A write end left open in the child would keep its own read below from ever seeing
            // the end of the pipe.
            close(release[1]);
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            // BEGIN alone takes no lock in SQLite; the SELECT is what starts the read.
            sqlite3_exec(database, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
            char byte = 'r';
            if (write(ready[1], &byte, 1) != 1 || read(release[0], &byte, 1) < 0) _exit(1);
            // _exit skips the exit handlers and buffered output inherited from the test process.
            _exit(0);
        }
        // With this end closed, a child that dies early makes the read below return 0 instead of
        // blocking.
        close(ready[1]);
        close(release[0]);
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1) throw std::runtime_error("the reader did not start");
        close(ready[0]);
        letGo = release[1];
    }
    Reader(const Reader&) = delete;
    ~Reader() { LetGo(); }

    void LetGo()
    {
        if (process <= 0) return;
        close(letGo);
        // Waits for the child to end, so its lock is gone on return. Setting the process to 0
        // makes a second call, such as the destructor's, do nothing.
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

    pid_t Process() const { return process; }

private:
    pid_t process = 0;
    int letGo = -1;
};

TEST_F(Storage, APreferenceFileThatAnotherProgramReadsIsWaitedForOrItsReaderNamed)
{
    Preferences().SetString("UserID", "42");
    RunShutdown();
    {
        Reader backup(folder.Path() / "preferences.db");
        // Declared after the reader, so it is joined before the reader's destructor runs and the
        // two never call LetGo at once.
        std::jthread later([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            backup.LetGo();
        });
        Restart();
        EXPECT_EQ(Preferences().GetString("UserID"), "42");
    }

    RunShutdown();
    Reader stuck(folder.Path() / "preferences.db");
    // Nobody lets this reader go, so the wait must end in an error that names its process.
    EXPECT_THAT([&] { Restart(); },
                ThrowsMessage<PlatformError>(AllOf(HasSubstr("preferences.db is in use by"),
                                                   HasSubstr(fmt::format("(process {})", stuck.Process())))));
    stuck.LetGo();
    Restart();
    EXPECT_EQ(Preferences().GetString("UserID"), "42");
}

TEST_F(Storage, EitherFileIsRebuiltFromTheOther)
{
    Preferences().SetString("UserID", "42");
    // The main file comes twice: its second loss is made good from the copy that was itself
    // rebuilt in the round between.
    for (const char* name : {"preferences.db", "preferences.db.copy", "preferences.db"}) {
        RunShutdown();
        WriteFile(name, "");
        Restart();
        EXPECT_EQ(Preferences().GetString("UserID"), "42") << name;
    }
}

TEST_F(Storage, AFullDiskIsReportedOnceAndLosesNothing)
{
    int faults = 0;
    SetFaultHandler([&](std::string_view) { ++faults; });
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to one byte. Lowering the hard limit too could not be undone
    // without privileges.
    const rlimit full{1, usual.rlim_max};
    // The default action of SIGXFSZ ends the process; ignored, the write fails with an error
    // instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    Preferences().SetString("UserID", "42");
    Settle();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    // The limit is lifted by now, so shutdown can store the value that was held back. Its faults
    // would still be counted, as the handler is replaced only afterwards.
    Restart();

    EXPECT_EQ(faults, 1);
    EXPECT_EQ(Preferences().GetString("UserID"), "42");
}

TEST_F(Storage, EachServerHasItsOwnPreferencesInsideTheFolder)
{
    Preferences().SetString("UserID", "local");
    for (const char* server : {"fish.example", "../../fish.example", "[::1]"}) {
        Restart(server);
        EXPECT_FALSE(Preferences().HasKey("UserID")) << server;
        Preferences().SetString("UserID", server);
    }
    // The slashes are escaped, so a server's name cannot lead out of the folder.
    EXPECT_TRUE(fs::exists(folder.Path() / "preferences-..%2f..%2ffish.example.db"));
    // Names differing only in case share one file, while "../../fish.example" had its own and did
    // not overwrite this value.
    Restart("FISH.example");
    EXPECT_EQ(Preferences().GetString("UserID"), "fish.example");
    Preferences().DeleteAll();
    Restart();
    EXPECT_EQ(Preferences().GetString("UserID"), "local");
}

TEST_F(Storage, SecretsAreUnreadableWithoutTheirKeyFile)
{
    Platform::Secrets().Set("token", "open sesame");
    Platform::Secrets().Set("other", "x");
    Platform::Secrets().Delete("other");
    Restart();
    EXPECT_EQ(Platform::Secrets().Get("token"), "open sesame");
    EXPECT_EQ(Platform::Secrets().Get("other"), std::nullopt);
    // Names are stored readable; only the values are enciphered.
    EXPECT_THAT(ReadFile("device.db"), AllOf(HasSubstr("token"), Not(HasSubstr("sesame"))));
    EXPECT_EQ(fs::status(folder.Path() / "device.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    WriteFile("device.key", std::string(32, 'k'));
    // There is no restart in between, so a changed key file must count at the very next read.
    EXPECT_EQ(Platform::Secrets().Get("token"), std::nullopt);
}

TEST_F(Storage, AFolderThatIsInUseOrUnwritableIsRefusedWithTheReason)
{
    EXPECT_THAT([&] { DataFolder second(folder.Path()); }, ThrowsMessage<PlatformError>(HasSubstr("already running")));
    // A regular file in the path stops the folder from being created even for root, whom
    // permissions would not stop.
    WriteFile("file", "");
    EXPECT_THAT([&] { DataFolder below(folder.Path() / "file/saves"); },
                ThrowsMessage<PlatformError>(HasSubstr("cannot write")));
}

TEST_F(Storage, TheDefaultFolderIgnoresARelativeXdgPath)
{
    const ScopedVariable home("HOME", "/home/mira");
    const ScopedVariable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/tidewhirl");
    // A relative path is passed over for the one under HOME. The variables are restored in reverse
    // order, so the outermost value comes back last.
    const ScopedVariable relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/mira/.local/share/tidewhirl");
}

TEST_F(Storage, TheAnalyticsLogIsBounded)
{
    FileAnalytics analytics(folder.Path() / "events.log");
    // At over 1000 bytes a line this writes more than a million bytes.
    for (int i = 0; i < 1000; ++i) analytics.LogEvent(std::string(1000, 'E'), {});
    analytics.LogEvent("DONE_USERLEVEL_5", {{"MainQuestID", 1012}});
    EXPECT_THAT(ReadFile("events.log"), EndsWith(" DONE_USERLEVEL_5 MainQuestID=1012\n"));
    // The 1100 leaves room for one such line to run past the limit.
    EXPECT_LT(ReadFile("events.log").size() + ReadFile("events.log.1").size(), 2 * LogFile::MAX_BYTES + 1100);
}

TEST_F(Storage, AReportHasItsBreadcrumbsButNeitherRepeatsNorTheWholeUserId)
{
    CrashReporter& log = Platform::CrashLog();
    log.SetUserId("0123456789");
    // The semicolon keeps "step 9;" from matching inside "step 99;", so its absence shows that old
    // breadcrumbs were dropped.
    for (int i = 0; i < 100; ++i) log.Log(fmt::format("step {};", i));
    log.Report("two\nlines");
    log.Report("two\nlines");
    const std::string text = ReadFile("crash.log");
    EXPECT_THAT(text,
                AllOf(HasSubstr("step 99;"), Not(HasSubstr("step 9;")), EndsWith("(account ...6789) two lines\n")));
    // First and last match coincide, so the repeated report was written once.
    EXPECT_EQ(text.find("FAULT"), text.rfind("FAULT"));
}

} // namespace
} // namespace tw
