// Under AddressSanitizer, leaks are looked for as soon as the tests have run, while the renderer's threads still wait
// for work. The sanitizer's own check at exit comes after the graphics driver has ended those threads, and it has
// been seen to crash while one of them was still ending.
#ifdef __SANITIZE_ADDRESS__

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheck final : public testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] testing::Environment* const registered = testing::AddGlobalTestEnvironment(new LeakCheck);

} // namespace

#endif
