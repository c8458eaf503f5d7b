// The seams between the lower parts of the game and the screens above them: every call of a
// table has a default below (a table made with nothing is whole, so the lower part runs on its
// own), and the frame installs a function of the screens for every call (a call added below
// without its assignment above would leave the game silently headless there).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/game_flow_calls.h"
#include "info/info_upper_calls.h"
#include "media/sound_reports.h"
#include "rules/presentation.h"
#include "rules/upper_calls.h"
#include "shell/game_flow.h"
#include "shell/screen_presentation.h"
#include "ui/ui_upper_calls.h"

namespace seams_test_cases {

static_assert(sizeof(void (*)()) == sizeof(uintptr_t));

// The entries of a table, in the order of its members.
template <class Calls>
std::vector<uintptr_t> Entries(const Calls& calls) {
  std::vector<uintptr_t> entries(sizeof(Calls) / sizeof(uintptr_t));
  std::memcpy(entries.data(), &calls, sizeof(Calls));
  return entries;
}

template <class Calls>
class SeamTest : public ::testing::Test {};

using Seams = ::testing::Types<RulesPresentation, UpperCalls, InfoUpperCalls, UiUpperCalls,
                               SoundReports, ShellCalls>;
TYPED_TEST_SUITE(SeamTest, Seams);

TYPED_TEST(SeamTest, EveryCallHasItsDefaultBelow) {
  const std::vector<uintptr_t> defaults = Entries(TypeParam{});
  ASSERT_FALSE(defaults.empty());
  for (size_t i = 0; i < defaults.size(); ++i)
    EXPECT_NE(defaults[i], 0u) << "entry " << i << " has no default";
}

TYPED_TEST(SeamTest, TheFrameInstallsTheScreensForEveryCall) {
  InstallShellCalls();
  InstallScreenPresentation();
  const std::vector<uintptr_t> defaults = Entries(TypeParam{});
  const std::vector<uintptr_t> installed = Entries(SeamCalls<TypeParam>());
  for (size_t i = 0; i < installed.size(); ++i) {
    EXPECT_NE(installed[i], 0u) << "entry " << i;
    EXPECT_NE(installed[i], defaults[i]) << "entry " << i << " is left at its default";
  }
  // The defaults come back whole.
  InstallSeam(TypeParam{});
  EXPECT_EQ(Entries(SeamCalls<TypeParam>()), defaults);
}

}  // namespace seams_test_cases
