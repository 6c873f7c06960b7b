#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "support/Sandbox.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Sandbox sandbox;
    engine::setMissingHandler([](std::string_view line) { ADD_FAILURE() << line; });
    return RUN_ALL_TESTS();
}
