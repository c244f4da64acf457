/*
 * Prints memory figures in MiB to standard error while the environment variable TW_RSS is set.
 * Mark stores a label, prints the heap state for certain labels, and on its first such call starts
 * a thread that watches resident memory and names the current label at each high peak. It needs
 * Linux's /proc and glibc's mallinfo2.
 */
#pragma once
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
namespace rss {
inline double Now()
{
    double pages = 0;
    // The first field is the total size; reading twice into one variable keeps the second, the
    // resident pages.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}
// Shared with the sampling thread, hence atomic. Only the pointer is kept, so the text must
// outlive its use, as a literal does.
inline std::atomic<const char*>& Label()
{
    static std::atomic<const char*> l{"?"};
    return l;
}
inline void Mark(const char* where)
{
    if (!std::getenv("TW_RSS")) return;
    Label() = where;
    static int starts = 0;
    static int shown = 0;
    if (std::strncmp(where, "paint: start 1", 14) == 0) ++starts;
    // Prints at most 400 lines, and only between the 60th counted start and the 61st.
    if (starts == 60 && shown++ < 400) {
        struct mallinfo2 m = mallinfo2();
        std::fprintf(stderr, "TL %-28.28s rss %.1f used %.1f arena %.1f mmap %.1f\n", where, Now(),
                     m.uordblks / 1048576.0, m.arena / 1048576.0, m.hblkhd / 1048576.0);
    }
    if (std::strncmp(where, "paint: start", 12) == 0 || std::strncmp(where, "refl: done", 10) == 0) {
        struct mallinfo2 m = mallinfo2();
        std::fprintf(stderr, "AT %s rss %.1f heap-used %.1f heap-total %.1f mmap %.1f\n", where, Now(),
                     m.uordblks / 1048576.0, m.arena / 1048576.0, m.hblkhd / 1048576.0);
    }
    // A static initialiser runs once, so later calls start no second thread.
    static bool started = [] {
        std::thread([] {
            double peak = 0;
            while (true) {
                const double now = Now();
                if (now > peak) {
                    peak = now;
                    if (now > 185) {
                        struct mallinfo2 m = mallinfo2();
                        std::string st, line;
                        {
                            std::ifstream f("/proc/self/status");
                            while (std::getline(f, line))
                                if (line.rfind("RssAnon", 0) == 0 || line.rfind("RssFile", 0) == 0)
                                    st += line.substr(8) + " ";
                        }
                        std::fprintf(stderr, "RSS peak %.1f at %s used %.1f arena %.1f mmap %.1f %s\n", now,
                                     Label().load(), m.uordblks / 1048576.0, m.arena / 1048576.0, m.hblkhd / 1048576.0,
                                     st.c_str());
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        }).detach();
        return true;
    }();
    (void)started;
}
} // namespace rss
