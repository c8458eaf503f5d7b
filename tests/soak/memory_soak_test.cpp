// The peak memory of a long play. The computer plays the sample maps alone, one after another in
// one process, a few turns each, round after round (tests/support/computer_play.h): captures with
// their announcements and movies, battles, sounds, talks and notices, over and over. The peak
// (VmHWM) is read once the first round has played every map, and again at the end: a picture, a
// sound, a font face, a decoder or a log entry kept past its use would raise it from round to
// round. The bytes of the blocks in use are held the same way, more closely: a block kept past its
// use raises them whether or not it touches a page the play had not touched before. The play
// keeps no log of what the window system showed, as a player's game keeps none. The figures of
// each round are printed: the peak, the resident memory, the bytes in use and the bytes the heap
// holds, and at the end what the font files' mappings hold resident.
//
// Slow: label "soak" (ctest --preset soak, which sets TZ2_SOAK for it); four rounds, some three
// minutes. TZ2_SOAK_MINUTES=30 goes on with more rounds until that many minutes have passed: the
// long play of docs/performance.md.
#include <gtest/gtest.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "core/options.h"
#include "core/stage_table.h"
#include "platform/os/heap_pages.h"
#include "platform/win/dialog_log_probe.h"
#include "tests/support/computer_play.h"

namespace soak {
namespace memory_soak_test_cases {

constexpr int kTurnsPerMap = 4;
constexpr int kRounds = 4;
// What the peak may rise by after the first round: the allocator's own slack, not a leak. The
// heap's first pages are large ones (2 MB), so that a first write into a part of it that no
// round had touched yet shows as 2 MB at once: two of them.
constexpr long kSlackKb = 4096;
// What the bytes in use may rise by after the first round: what a later round meets for the first
// time in the process and keeps (the game's one-time tables), and what is alive at the moment
// the round ends, which differs from round to round. A picture or a sound kept from each round,
// or a window's pixel store (3 MB at 1024 x 768), is more.
constexpr long kInUseSlackKb = 1024;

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

// The mappings of each font file the process has (/proc/self/smaps), and their resident kB.
struct FontMappings {
  int count = 0;
  long resident_kb = 0;
};
std::map<std::string, FontMappings> MappedFontFiles() {
  std::map<std::string, FontMappings> files;
  FILE* f = std::fopen("/proc/self/smaps", "r");
  if (f == nullptr) return files;
  char line[4096];
  FontMappings* current = nullptr;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long start = 0, end = 0;
    int path_at = 0;
    if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &start, &end, &path_at) >= 2 &&
        path_at > 0) {
      std::string path(line + path_at);
      while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
      const bool font = path.size() > 4 && (path.compare(path.size() - 4, 4, ".ttf") == 0 ||
                                            path.compare(path.size() - 4, 4, ".otf") == 0 ||
                                            path.compare(path.size() - 4, 4, ".ttc") == 0);
      current = font ? &files[path] : nullptr;
      if (current != nullptr) ++current->count;
    } else if (current != nullptr && std::strncmp(line, "Rss:", 4) == 0) {
      current->resident_kb += std::atol(line + 4);
    }
  }
  std::fclose(f);
  return files;
}

// Wall-clock seconds (the game's own clock is virtual here).
double WallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The kB of the blocks in use: those cut from the heap and those the C library gave mappings of
// their own (a large block made before the heap was readied for the start, see SetUpTestSuite).
long InUseKb() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

void PrintRound(const char* when, int round) {
  const struct mallinfo2 heap = mallinfo2();
  std::printf("%s %d: peak %ld kB, resident %ld kB; heap in use %ld kB, held %zu kB\n", when, round,
              StatusKb("VmHWM"), StatusKb("VmRSS"), InUseKb(), (heap.arena + heap.hblkhd) / 1024);
  std::fflush(stdout);
}

class MemorySoakTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The heap as the game's start leaves it, once in the process as the game does (a repeat of
    // the test, --gtest_repeat, runs in the same process). The game readies it first thing in
    // main, before the desktop is made; here the reset before each test makes the desktop, and
    // runs after this. Readied in the test itself, the first repeat's desktop (3 MB) would be a
    // mapping of its own, and the next repeat's, made again by the reset, a block of the heap.
    static const bool large_pages =
        std::getenv("TZ2_SOAK") != nullptr && os::GiveHeapLargePages(os::kStartLargeHeapBytes);
    static_cast<void>(large_pages);
    root_ =
        std::filesystem::temp_directory_path() / ("tz2_memory_soak_" + std::to_string(getpid()));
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
  const char* minutes_text = std::getenv("TZ2_SOAK_MINUTES");
  const double seconds = 60.0 * (minutes_text != nullptr ? std::atof(minutes_text) : 0);
  const double started = WallSeconds();
  // The window system keeps no logs, as in the game.
  win::KeepCallLogs(false);
  const long at_start = StatusKb("VmHWM");
  PrintRound("before round", 1);
  PlayRound(0);
  if (HasFatalFailure()) return;
  // The peak and the bytes in use after the process's first round: a repeat of the test
  // (--gtest_repeat) plays on in the same process, and is held to the same as the first repeat's
  // rounds, so that what one repeat keeps for the next shows as it would in a game played on for
  // as long.
  static const long after_first = StatusKb("VmHWM");
  static const long in_use_after_first = InUseKb();
  PrintRound("after round", 1);
  int rounds = 1;
  while (rounds < kRounds || WallSeconds() - started < seconds) {
    PlayRound(rounds);
    if (HasFatalFailure()) return;
    PrintRound("after round", ++rounds);
  }
  const long at_end = StatusKb("VmHWM");
  const long in_use_at_end = InUseKb();
  const double played = (WallSeconds() - started) / 60;
  std::printf(
      "peak memory: %ld kB at the start, %ld kB after the first round of %d maps, %ld kB after %d "
      "rounds "
      "(%.1f minutes)\n",
      at_start, after_first, kStageCount, at_end, rounds, played);
  std::printf("in use: %ld kB after the first round, %ld kB after %d rounds\n", in_use_after_first,
              in_use_at_end, rounds);
  for (const auto& [path, mappings] : MappedFontFiles())
    std::printf("font file %s: %d mapping(s), %ld kB resident\n", path.c_str(), mappings.count,
                mappings.resident_kb);
  ASSERT_GT(at_start, 0) << "no VmHWM in /proc/self/status";
  EXPECT_LE(at_end - after_first, kSlackKb)
      << "the peak grew over the long play, since the process's first round";
  EXPECT_LE(in_use_at_end - in_use_after_first, kInUseSlackKb)
      << "the bytes in use grew over the long play, since the process's first round";
}

}  // namespace memory_soak_test_cases
}  // namespace soak
