// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program again and again in an X server and measures, for each run, the time
// from starting the process to its first window being mapped, and its resident memory
// at that moment and a little later. Prints the runs and their median.
//   startup_probe RUNS SETTLE_MS PROGRAM [ARGS...]
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
double now()
{
    // Milliseconds on the monotonic clock, so a change to the wall clock during a run cannot bend
    // the measured start-up time.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long residentKiB(pid_t pid)
{
    // Reads VmRSS, in KiB, from the process's status file; -1 when the file cannot be opened or
    // has no VmRSS line.
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kib;
}

double median(std::vector<double> v)
{
    // Sorts a copy; with an even count the upper middle is taken, so for 4 runs it is index 2, the
    // third smallest; no runs give 0.
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settleMs = std::atoi(argv[2]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    std::vector<double> mapped, rssAtMap, rssSettled;
    for (int run = 0; run < runs; ++run) {
        // Listening on the root window starts before the fork, so the child's first map cannot
        // come before it; XSync with True drops events left over from the last run.
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, True);
        const double start = now();
        const pid_t pid = fork();
        if (pid == 0) {
            // The child becomes the measured program; if exec fails it ends with 127.
            execvp(argv[3], argv + 3);
            _exit(127);
        }
        double at = -1;
        while (at < 0) {
            XEvent event;
            XNextEvent(display, &event);
            // The first map of an ordinary top-level window on the display ends the wait;
            // override-redirect windows such as popups are skipped.
            if (event.type == MapNotify && !event.xmap.override_redirect)
                at = now() - start;
        }
        mapped.push_back(at);
        rssAtMap.push_back(residentKiB(pid) / 1024.0);
        if (settleMs > 0) {
            usleep(settleMs * 1000);
            rssSettled.push_back(residentKiB(pid) / 1024.0);
        }
        // The child is reaped before the next run starts.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        // Between runs nothing is listened for, so unrelated maps do not pile up in the queue.
        XSelectInput(display, DefaultRootWindow(display), NoEventMask);
        XSync(display, True);
        std::printf("run %2d: mapped after %7.1f ms, %6.1f MiB resident", run + 1, at, rssAtMap.back());
        if (settleMs > 0)
            std::printf(", %6.1f MiB after %d ms", rssSettled.back(), settleMs);
        std::printf("\n");
    }
    std::printf("median: mapped after %.1f ms, %.1f MiB resident", median(mapped), median(rssAtMap));
    if (settleMs > 0)
        std::printf(", %.1f MiB after %d ms", median(rssSettled), settleMs);
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
}
