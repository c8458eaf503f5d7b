// The surroundings of a settings or disk-file test: its own temporary program folder, the game
// blocks, no CD drive, and message boxes answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "tests/support/os_test_folder.h"

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetProgramFolderOverride(dir_.Path());
    InitProgramFolder(nullptr);
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));
  }
  std::string Program() const { return dir_.Path(); }

  os_test::TempFolder dir_;
  GameBlocks blocks_;
};
