#pragma once

// Runs the tests that the command line selects and returns the exit code, as ctest would. The game's
// singletons and the JVM live as long as a process, so once more than one test is selected each of them
// runs alone in a fresh copy of this program, as many at a time as there are cores; a test's output is
// shown only when it fails, and a summary names the failed ones. A single test and --gtest_list_tests,
// which is what ctest runs, stay in this process.
int runTests(int argc, char** argv);
