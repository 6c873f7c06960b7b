#include <gmock/gmock.h>

#include <optional>

#include "engine/core/Log.h"
#include "support/OwnProcess.h"
#include "support/Sandbox.h"

namespace {

// Made only in a process that runs tests itself, not in one that hands them to children.
class SandboxEnvironment : public testing::Environment {
public:
    void SetUp() override { sandbox_.emplace(); }
    void TearDown() override { sandbox_.reset(); }

private:
    std::optional<Sandbox> sandbox_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::AddGlobalTestEnvironment(new SandboxEnvironment);
    engine::setMissingHandler([](std::string_view line) { ADD_FAILURE() << line; });
    return runTests(argc, argv);
}
