#include <gtest/gtest.h>

#include "ui/name_entry_dialog.h"

namespace {

TEST(NameEntryTest, ArmyNameDialogGivesTheEnteredName) {
  EXPECT_STREQ(AskArmyName(nullptr, "第一軍"), "第一軍");
}

}  // namespace
