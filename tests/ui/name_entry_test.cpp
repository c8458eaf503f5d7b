#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "ui/name_entry_dialog.h"

namespace {

TEST(NameEntryTest, ArmyNameDialogGivesTheEnteredName) {
  win::headless::Init();
  EXPECT_STREQ(AskArmyName(nullptr, "第一軍"), "第一軍");
}

}  // namespace
