// Runs work in other processes: several at once, for tests of what concurrent users of one file
// see, or one as another user.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

// Forks `count` processes that wait on one pipe until all exist, then each runs `work(i)` and exits
// with its result; returns each process's wait status, in order (-1 where fork failed).
inline std::vector<int> runAtOnce(int count, const std::function<int(int)>& work) {
    int start[2];
    if (pipe(start) != 0) return std::vector<int>(static_cast<std::size_t>(count), -1);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 0) _exit(3);  // wait until every process is ready
            _exit(work(i));
        }
        children.push_back(pid);
    }
    close(start[0]);
    close(start[1]);  // all start together
    std::vector<int> statuses;
    for (const pid_t pid : children) {
        int status = -1;
        if (pid < 0 || waitpid(pid, &status, 0) != pid) status = -1;
        statuses.push_back(status);
    }
    return statuses;
}

// True when a status of runAtOnce is a clean exit with 0.
inline bool exitedWithZero(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// The user tests act as when they need someone other than root: nobody.
inline constexpr uid_t kAnotherUser = 65534;

// Runs `work` in a child process as kAnotherUser (root only can become another user) and returns
// the child's wait status; the child exits with 1 when it cannot become that user, else with what
// `work` returns.
inline int runAsAnotherUser(const std::function<int()>& work) {
    return runAtOnce(1,
                     [&](int) {
                         if (setgroups(0, nullptr) != 0 || setgid(kAnotherUser) != 0 || setuid(kAnotherUser) != 0)
                             return 1;
                         return work();
                     })
        .front();
}
