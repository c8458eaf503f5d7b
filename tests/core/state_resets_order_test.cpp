// The order the registry of resets runs them in: by stage, then by name, whatever order the
// registrations were made in (here the file's own, made in reverse).
#include "core/state_resets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state_resets_probe.h"

namespace state_resets_order_test_cases {

std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}

const StateReset kLast(ResetStage::kCore, "zz_order_test/last", [] { Ran().push_back("core"); });
const StateReset kSecond(ResetStage::kAreas, "zz_order_test/second", [] { Ran().push_back("second"); });
const StateReset kFirst(ResetStage::kAreas, "zz_order_test/first", [] { Ran().push_back("first"); });

TEST(StateResetsOrderTest, AStageRunsItsResetsByNameAndNoOtherStages) {
  Ran().clear();
  RunStateResets(ResetStage::kAreas, ResetStage::kAreas);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second"}));
  Ran().clear();
  RunStateResets(ResetStage::kShell, ResetStage::kMedia);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second"}));
  Ran().clear();
  RunStateResets(ResetStage::kAreas, ResetStage::kCore);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second", "core"}));
  const std::vector<std::string> core = RegisteredStateResets(ResetStage::kCore);
  ASSERT_FALSE(core.empty());
  EXPECT_EQ(core.back(), "zz_order_test/last");
}

}  // namespace state_resets_order_test_cases
