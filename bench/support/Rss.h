#pragma once
// The process's resident memory, for benchmarks that report what something costs in memory.

#include <fstream>
#include <string>

namespace benchsupport {

// VmRSS from /proc/self/status in kilobytes; 0 where there is no such file.
inline long rssKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

} // namespace benchsupport
