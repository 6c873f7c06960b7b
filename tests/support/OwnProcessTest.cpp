#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// Run together in one process, the second of these would count two.
int testsInThisProcess = 0;

TEST(FreshProcess, First) {
    EXPECT_EQ(++testsInThisProcess, 1);
}

TEST(FreshProcess, Second) {
    EXPECT_EQ(++testsInThisProcess, 1);
}

// Only the run that asks for the disabled tests, which must then fail.
TEST(FreshProcess, DISABLED_Crashes) {
    std::abort();
}

}  // namespace
