// Measures one section of the speed budgets. tools/bench runs them all.

#include "Sections.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

namespace {

using namespace tw;

void AssetSize(Report& report)
{
    namespace fs = std::filesystem;
    double bytes = 0;
    // The folder is looked for beside the running executable, so the working directory does not
    // matter. A missing folder throws, and `main` reports it.
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::read_symlink("/proc/self/exe").replace_filename("assets")))
        if (entry.is_regular_file()) bytes += double(entry.file_size());
    // Shifting by 20 gives the bytes in a MiB, so 20,971,520 bytes come to exactly 20 and still
    // pass.
    report.Row("assets", bytes / (1 << 20), 20, "MiB");
}

// The keys are the words accepted on the command line, so a new section can be run only once it is
// listed here.
const std::map<std::string_view, void (*)(Report&)> SECTIONS{
    {"frames", Sections::Frames},     {"cpu", Sections::GameSide},  {"screens", Sections::Screens},
    {"travel", Sections::Travel},     {"launch", Sections::Launch}, {"minimised", Sections::Minimised},
    {"pictures", Sections::Pictures}, {"assets", AssetSize},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !SECTIONS.contains(argv[1])) {
        fmt::print(stderr, "game-bench takes one section; see tools/bench --help\n");
        return EXIT_FAILURE;
    }
    try {
        Report report;
        SECTIONS.at(argv[1])(report);
        // A missed budget and an exception share one exit status; only the latter prints to
        // stderr.
        return report.AllPassed() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "game-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
