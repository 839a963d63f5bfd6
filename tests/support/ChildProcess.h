#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testsupport {

// Another program instance: `work` runs in a child process with handles of its own; it exits 0
// when the work ends, 1 when it throws (the error's text on the standard error). The parent must
// hold no handle on the file at the fork.
inline pid_t otherInstance(const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        int status = 0;
        try {
            work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "instance %d: %s\n", static_cast<int>(getpid()), e.what());
            status = 1;
        } catch (...) {
            status = 1;
        }
        _exit(status);
    }
    return pid;
}

// The child's exit code; -1 when a signal ended it.
inline int exitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A pipe between the test and its children: one side signals, the other waits for it.
struct Pipe {
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        close(ends[0]);
        close(ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void signal(int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(write(ends[1], "x", 1), 1);
    }
    void wait() {
        char c = 0;
        if (read(ends[0], &c, 1) != 1) throw std::runtime_error("pipe closed");
    }
    int ends[2] = {-1, -1};
};

// `instances` other program instances started together: each waits until all are made, then
// runs `work` with its number (0, 1, ...). Gives their exit codes, in order.
inline std::vector<int> allAtOnce(int instances, const std::function<void(int instance)>& work) {
    Pipe start;
    std::vector<pid_t> children;
    for (int instance = 0; instance < instances; ++instance)
        children.push_back(otherInstance([&, instance] {
            start.wait();
            work(instance);
        }));
    start.signal(instances);
    std::vector<int> codes;
    for (const pid_t child : children) codes.push_back(exitCode(child));
    return codes;
}

// Where a test stops another instance in the middle of a write: after line `afterLine`, paused
// there, or at a moment left to chance after it (the test first gives up the processor `yields`
// times).
struct KillMoment {
    int afterLine;
    bool paused;
    int yields = 0;
};

// After each of `lines` lines paused, then `chance` moments left to chance drawn from `seed`.
inline std::vector<KillMoment> killMoments(int lines, int chance, unsigned seed) {
    std::vector<KillMoment> moments;
    for (int k = 1; k <= lines; ++k) moments.push_back({k, true});
    std::mt19937 random(seed);
    for (int i = 0; i < chance; ++i)
        moments.push_back({std::uniform_int_distribution<int>(1, lines)(random), false,
                           std::uniform_int_distribution<int>(0, 20000)(random)});
    return moments;
}

// Runs `work` in another instance with the hook it calls after each line it writes, and kills
// that instance with SIGKILL at `moment`. Gives its exit code (-1: the signal ended it).
inline int killedAt(const KillMoment& moment,
                    const std::function<void(const std::function<void(int line)>&)>& work) {
    Pipe reached;
    Pipe never;
    const pid_t child = otherInstance([&] {
        work([&](int line) {
            if (line != moment.afterLine) return;
            reached.signal();
            if (moment.paused) never.wait();
        });
    });
    reached.wait();
    for (int i = 0; i < moment.yields; ++i) std::this_thread::yield();
    ::kill(child, SIGKILL);
    return exitCode(child);
}

}  // namespace testsupport
