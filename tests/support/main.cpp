// The tests' own main: Google Test's, but an argument that it does not know is refused rather than ignored.
#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Google Test leaves the ways of asking for its help in place, having shown it.
  const std::set<std::string> asking_for_help{"--help", "-h", "-?", "/?", "--gtest_help"};
  if (argc > 1 && !asking_for_help.contains(argv[1])) {
    std::cerr << std::filesystem::path(argv[0]).filename().string() << ": unknown argument " << argv[1]
              << " (--help gives the usage)\n";
    return 2;
  }
  return RUN_ALL_TESTS();
}
