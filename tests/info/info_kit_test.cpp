// The texts the information windows take from data files: cut to their places and stripped of
// trailing blanks without ever splitting a two-byte character.
#include <gtest/gtest.h>

#include <string>

#include "info/info_kit.h"

namespace info_test {
namespace info_kit_test_cases {

// Two-byte characters written as bytes: "軍" (0x8C 0x52), the ideographic space (0x81 0x40) and a
// character whose second byte is 0x81, so that it ends in what looks like the space's first byte.
#define ARMY "\x8C\x52"
#define WIDE_SPACE "\x81\x40"
#define ENDS_IN_81 "\x88\x81"

TEST(InfoKitTexts, CutsFallBetweenWholeCharacters) {
  struct Case {
    const char* text;
    int max_bytes;
    std::string cut;
  } cases[] = {
      {"abcdef", 4, "abcd"},
      {"abc" ARMY "d", 4, "abc"},  // the character would be split at 4: left out
      {"abc" ARMY "d", 5, "abc" ARMY},
      {ARMY ARMY ARMY, 5, ARMY ARMY},
      {"ab", 40, "ab"},
      {"", 32, ""},
      {nullptr, 32, ""},
  };
  for (const Case& c : cases) {
    char out[64];
    CutWholeCharacters(out, c.text, c.max_bytes);
    EXPECT_EQ(out, c.cut) << (c.text ? c.text : "(none)") << " to " << c.max_bytes;
  }
}

TEST(InfoKitTexts, TrailingBlanksGoButNotHalvesOfCharacters) {
  struct Case {
    const char* text;
    std::string trimmed;
  } cases[] = {
      {"abc   ", "abc"},
      {ARMY WIDE_SPACE " " WIDE_SPACE, ARMY},
      {"a" ENDS_IN_81 "@", "a" ENDS_IN_81 "@"},  // 0x81 0x40 here is no ideographic space
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    char out[32];
    TrimTrailingBlanks(out, sizeof out, c.text);
    EXPECT_EQ(out, c.trimmed);
  }
  // A text longer than its place is cut between whole characters before it is trimmed.
  char small[5];
  TrimTrailingBlanks(small, sizeof small, "ab" ARMY " x");
  EXPECT_EQ(std::string(small), "ab" ARMY);
}

}  // namespace info_kit_test_cases
}  // namespace info_test
