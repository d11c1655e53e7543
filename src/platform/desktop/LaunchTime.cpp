#include "platform/desktop/LaunchTime.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace platform {

double SecondsSinceLaunch() {
    // The start time is the 22nd field of /proc/self/stat, in clock ticks since boot. The second field, the program's
    // name, may hold spaces, so counting starts after its closing bracket, with the third field.
    std::ifstream stat("/proc/self/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    std::size_t at = line.rfind(')');
    if (at == std::string::npos) return 0;
    for (int field = 2; field < 22 && at != std::string::npos; ++field) at = line.find(' ', at + 1);
    if (at == std::string::npos) return 0;
    const double started = std::stod(line.substr(at + 1)) / static_cast<double>(sysconf(_SC_CLK_TCK));

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

} // namespace platform
