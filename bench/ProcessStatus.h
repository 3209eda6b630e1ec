#pragma once

// A value in kB of this process's /proc/self/status ("VmHWM", "VmRSS"), or -1:
// the memory figures the benchmarks and their helper report; and the reset
// of the peak.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orma::bench {

inline long statusKb(const char* key)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            value = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

// Starts the peak resident size ("VmHWM") afresh from the present size, so
// that a benchmark's peak is its own and not its set-up's (Linux resets it
// on "5").
inline void resetPeakResident()
{
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

} // namespace orma::bench
