// Cold start: the game against the empty reference window, each started in turn and timed
// until its first paint, so that both meet the same machine. Prints the medians and their
// ratio.
//
//   kisapomo_start_bench <game> <empty window> [runs]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from starting `program` to the moment it says its first paint was done (its
// line "FIRST_PAINT_NS <monotonic ns>" on the standard output); negative when it failed. The
// program's own ending is not part of the figure.
double timedRun(const char* program) {
    int out[2];
    if (pipe(out) != 0) return -1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    // What the programs say on the way (the platform's notes) is not part of the figure.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    const long long start = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const std::string key = "FIRST_PAINT_NS ";
    const std::size_t at = said.find(key);
    if (at == std::string::npos) return -1;
    const long long painted = std::atoll(said.c_str() + at + key.size());
    return static_cast<double>(painted - start) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "käyttö: %s <peli> <tyhjä ikkuna> [kertaa]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    setenv("KISAPOMO_QUIT_AFTER_FIRST_PAINT", "1", 1);
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<double> game, empty;
    // One of each first, unmeasured: the disk cache then holds both programs and their
    // libraries.
    // Each pair in turn starts with the other program, so that neither always follows the
    // same one.
    for (int i = -1; i < runs; ++i) {
        double g = 0, e = 0;
        if (i % 2 == 0) {
            g = timedRun(argv[1]);
            e = timedRun(argv[2]);
        } else {
            e = timedRun(argv[2]);
            g = timedRun(argv[1]);
        }
        if (g < 0 || e < 0) {
            std::fprintf(stderr, "%s ei käynnistynyt tai päättynyt virheeseen.\n",
                         g < 0 ? argv[1] : argv[2]);
            return 1;
        }
        if (i < 0) continue;
        game.push_back(g);
        empty.push_back(e);
    }
    const double g = median(game), e = median(empty);
    std::printf("START_GAME_MS %.1f\nSTART_EMPTY_MS %.1f\nSTART_RATIO %.2f\n", g, e, g / e);
    return 0;
}
