/*
 * Has the xdotool program find this process's window by process id and title and resize it, and
 * waits for that program to end. The call blocks meanwhile, and success means that xdotool
 * reported it, not that the window's events have arrived.
 */
#include "playtest/chaos/Desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace quendrel {

bool DragWindowFrame(Int2 size) {
    const std::vector<std::string> words{"xdotool",
                                         "search",
                                         "--all",
                                         "--pid",
                                         std::to_string(getpid()),
                                         "--name",
                                         "^Quendrel$",
                                         "windowsize",
                                         "%@",
                                         std::to_string(size.x),
                                         std::to_string(size.y)};
    // These pointers lead into `words`, which must stay unchanged until the spawn. The null
    // pointer marks the end of the list.
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool hasStarted = posix_spawnp(&child, "xdotool", &quiet, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    // The order matters: without a started child, `child` is still 0, and waiting for 0 would take
    // any child of the process group.
    return hasStarted && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quendrel
