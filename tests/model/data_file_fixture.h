// A fixture for the file tests: the game-data blocks, a temporary program folder and a box
// policy that answers every disk-error box with Abort.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"

// The game blocks are a member, so they exist from before SetUp until after TearDown and the tests
// may use them freely in between.
class DataFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id, suite and test name together keep tests that run at the same time out of
    // each other's folder.
    folder_ =
        std::filesystem::temp_directory_path() / ("tz2_data_" + std::to_string(getpid()) + "_" +
                                                  info->test_suite_name() + "_" + info->name());
    // Leftovers of an earlier run with the same name go first, so a test that expects a missing
    // file really finds none.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    os::SetProgramFolderOverride(folder_.string() + "/");
    InitProgramFolder(nullptr);
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
  }

  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return folder_.string() + "/" + name; }

  static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened gives an empty vector, just like an empty file.
  static std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Fills a block with bytes that differ from block to block and from seed to seed.
  static void FillBlock(GameBlockId id, uint32_t seed) {
    uint8_t* block = GetGameBlock(id);
    // The start value depends on both seed and block, and nothing here is random, so the same pair
    // gives the same bytes again.
    uint32_t x = seed * 2654435761u + static_cast<uint32_t>(id) * 40503u + 1;
    for (size_t i = 0; i < GetGameBlockSize(id); ++i) {
      x = x * 1103515245u + 12345u;
      // Takes bits 16 to 23, because the lowest bits of such a generator repeat after very few
      // steps.
      block[i] = static_cast<uint8_t>(x >> 16);
    }
  }
  // Returns a copy, which stays as it was when the block is filled again.
  static std::vector<uint8_t> BlockBytes(GameBlockId id) {
    const uint8_t* block = GetGameBlock(id);
    return {block, block + GetGameBlockSize(id)};
  }
  static size_t BoxCount() { return win::MessageBoxLog().size(); }

  GameBlocks blocks_;
  std::filesystem::path folder_;
};
