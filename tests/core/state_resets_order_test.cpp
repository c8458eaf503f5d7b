// The order the registry of resets runs them in: by stage, then by name, whatever order the
// registrations were made in (here the test's own, made in reverse), and the names: each
// registration goes by the source file it is made in.
#include "core/state_resets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/state_resets_probe.h"

namespace state_resets_order_test_cases {

std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}

// Made while the program starts, as the game's own are: in reverse order, under names of the
// test's choosing, and one named after this file.
const bool kRegistered = [] {
  RegisterStateResetAs(ResetStage::kCore, "zz_order_test/last", [] { Ran().push_back("core"); });
  RegisterStateResetAs(ResetStage::kAreas, "zz_order_test/second",
                       [] { Ran().push_back("second"); });
  RegisterStateResetAs(ResetStage::kAreas, "zz_order_test/first", [] { Ran().push_back("first"); });
  return true;
}();
const StateReset kStateReset(ResetStage::kCore, [] { Ran().push_back("this file"); });

TEST(StateResetsOrderTest, AStageRunsItsResetsByNameAndNoOtherStages) {
  ASSERT_TRUE(kRegistered);
  Ran().clear();
  RunStateResets(ResetStage::kAreas, ResetStage::kAreas);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second"}));
  Ran().clear();
  RunStateResets(ResetStage::kShell, ResetStage::kMedia);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second"}));
  Ran().clear();
  // This file's name, tests/core/..., runs after core/ and before zz_order_test/.
  RunStateResets(ResetStage::kAreas, ResetStage::kCore);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second", "this file", "core"}));
  const std::vector<std::string> core = RegisteredStateResets(ResetStage::kCore);
  ASSERT_FALSE(core.empty());
  EXPECT_EQ(core.back(), "zz_order_test/last");
}

// The game's registrations, which the whole game linked here makes: each is named after the source
// file that makes it (no name is typed by hand), one a file, in the order of their names.
TEST(StateResetsOrderTest, EveryRegistrationIsNamedAfterTheFileThatMakesIt) {
  const std::vector<std::string> core = RegisteredStateResets(ResetStage::kCore);
  EXPECT_NE(std::find(core.begin(), core.end(), "tests/core/state_resets_order_test"), core.end());
  int game = 0;
  for (ResetStage stage :
       {ResetStage::kShell, ResetStage::kAreas, ResetStage::kMedia, ResetStage::kCore}) {
    const std::vector<std::string> names = RegisteredStateResets(stage);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "one reset a file";
    for (const std::string& name : names) {
      if (name.starts_with("zz_order_test/")) continue;
      SCOPED_TRACE(name);
      EXPECT_FALSE(name.starts_with("/")) << "the name runs from the source folder on";
      EXPECT_TRUE(
          std::filesystem::is_regular_file(std::string(TZ2_SOURCE_DIR) + "/" + name + ".cpp"));
      if (!name.starts_with("tests/")) ++game;
    }
  }
  EXPECT_GT(game, 90);
}

}  // namespace state_resets_order_test_cases
