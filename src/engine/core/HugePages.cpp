#include "engine/core/HugePages.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace quendrel {

void RestartWithHugePages(char** argv) {
    constexpr std::string_view kName = "glibc.malloc.hugetlb";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::string_view(tunables).find(kName) != std::string_view::npos) return;

    // Tunables are read as the program is loaded, so only a program started over sees the new one.
    const std::string wanted = std::string(kName) + "=1";
    const std::string all = tunables && *tunables ? std::string(tunables) + ":" + wanted : wanted;
    if (setenv("GLIBC_TUNABLES", all.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
}

}  // namespace quendrel
