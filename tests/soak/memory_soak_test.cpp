// The peak memory of a long play. The computer plays the sample maps alone, one after another in
// one process, a few turns each, round after round (tests/support/computer_play.h): captures with
// their announcements and movies, battles, sounds, talks and notices, over and over. The peak
// (VmHWM) is read once the first round has played every map, and again at the end: a picture, a
// sound, a font face or a decoder kept past its use would raise it from round to round. The
// figures are printed.
//
// Slow: label "soak" (ctest --preset soak, which sets TZ2_SOAK for it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/options.h"
#include "core/stage_table.h"
#include "platform/os/heap_pages.h"
#include "tests/support/computer_play.h"

namespace soak {
namespace memory_soak_test_cases {

constexpr int kTurnsPerMap = 4;
constexpr int kRounds = 4;
// What the peak may rise by after the first round: the allocator's own slack, not a leak. The
// heap's first pages are large ones (2 MB), so that a first write into a part of it that no
// round had touched yet shows as 2 MB at once: two of them.
constexpr long kSlackKb = 4096;

// A line of /proc/self/status, in kB (-1 when missing).
long StatusKb(const char* key) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kb = -1;
  const size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0 && line[n] == ':') kb = std::atol(line + n + 1);
  std::fclose(f);
  return kb;
}

class MemorySoakTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = std::filesystem::temp_directory_path() / ("tz2_memory_soak_" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    const std::string generator = std::string(TZ2_BINARY_DIR) + "/bin/sampledata";
    generated_ = std::system((generator + " " + root_.string() + " > /dev/null").c_str()) == 0;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

  // One round: every map, a few turns each, a fresh play of each.
  void PlayRound(int round) {
    for (int stage = 0; stage < kStageCount; ++stage) {
      computer_play::ComputerPlay play(root_);
      Options().SetOccupatMovie(stage % 2);  // the movie and the still picture, in turn
      ASSERT_TRUE(play.SetUpOperation(stage)) << StageMapName(stage);
      ASSERT_TRUE(play.Play(kTurnsPerMap)) << StageMapName(stage) << " in round " << round;
    }
  }

  static inline std::filesystem::path root_;
  static inline bool generated_ = false;
};

TEST_F(MemorySoakTest, ManyTurnsOnEveryMapLeaveThePeakWhereTheFirstRoundLeftIt) {
  if (std::getenv("TZ2_SOAK") == nullptr) GTEST_SKIP() << "the soak runs with ctest --preset soak";
  ASSERT_TRUE(generated_) << "the sample set could not be generated";
  os::GiveHeapLargePages(os::kStartLargeHeapBytes);  // the heap as the game's start leaves it
  const long at_start = StatusKb("VmHWM");
  PlayRound(0);
  if (HasFatalFailure()) return;
  const long after_first = StatusKb("VmHWM");
  for (int round = 1; round < kRounds; ++round) {
    PlayRound(round);
    if (HasFatalFailure()) return;
    std::printf("peak after round %d: %ld kB (now %ld kB)\n", round + 1, StatusKb("VmHWM"), StatusKb("VmRSS"));
  }
  const long at_end = StatusKb("VmHWM");
  std::printf("peak memory: %ld kB at the start, %ld kB after the first round of %d maps, %ld kB after %d rounds\n",
              at_start, after_first, kStageCount, at_end, kRounds);
  ASSERT_GT(at_start, 0) << "no VmHWM in /proc/self/status";
  EXPECT_LE(at_end - after_first, kSlackKb) << "the peak grew over the long play";
}

}  // namespace memory_soak_test_cases
}  // namespace soak
