// The main of every test program: GoogleTest with one listener that puts the game's state back
// before each test (tests/support/game_state_reset.h), and once more after the last, so the
// windows the last test left open get their last messages and free what they own.
#include <gtest/gtest.h>

#include "tests/support/game_state_reset.h"

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetGameState(); }
  void OnTestProgramEnd(const ::testing::UnitTest&) override { ResetGameState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  return RUN_ALL_TESTS();
}
