// The re-recording of the soak's ends: every row of the table is written the way the update
// writes it (so an update changes only the rows whose ends changed), a map's row is replaced in
// place and a new map's row added at the table's end, and the changes are listed field by field.
#include "tests/soak/soak_end_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace soak {
namespace soak_end_record_test_cases {

std::string TableText() {
  std::ifstream file(std::string(TZ2_SOURCE_DIR) + "/tests/soak/soak_end_states.h",
                     std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SoakEndRecordTest, EveryRecordedRowIsOneLineAsTheUpdateWritesIt) {
  const std::string text = TableText();
  ASSERT_FALSE(text.empty());
  for (const RecordedEnd& e : kRecordedEnds) {
    EXPECT_NE(text.find(RecordedEndRow(e) + "\n"), std::string::npos) << "the row of " << e.map;
    EXPECT_EQ(WithRecordedEnd(text, e), text)
        << "an end as recorded leaves the table as it is: " << e.map;
  }
}

TEST(SoakEndRecordTest, AChangedEndReplacesItsRowAndANewMapIsAddedAtTheEnd) {
  const std::string text = TableText();
  const RecordedEnd& first = kRecordedEnds[1];
  RecordedEnd changed = first;
  changed.turn = first.turn + 1;
  changed.hash = first.hash ^ 1;
  const std::string replaced = WithRecordedEnd(text, changed);
  EXPECT_EQ(replaced.find(RecordedEndRow(first)), std::string::npos) << "the old row is gone";
  const size_t at = replaced.find(RecordedEndRow(changed));
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(at, text.find(RecordedEndRow(first))) << "in the old row's place";
  EXPECT_EQ(replaced.size(), text.size()) << "the hash and the turn keep their widths";

  const RecordedEnd added{"map999", 3, false, 5, 100, 0x1234ull, "1:2 18:3"};
  const std::string grown = WithRecordedEnd(text, added);
  const size_t row = grown.find(RecordedEndRow(added) + "\n};");
  EXPECT_NE(row, std::string::npos) << "the last row of the table";
  EXPECT_EQ(grown.size(), text.size() + RecordedEndRow(added).size() + 1);
  EXPECT_EQ(WithRecordedEnd("no table here\n", added), "");
}

TEST(SoakEndRecordTest, TheChangesNameEachFieldWithItsOldAndNewValue) {
  const RecordedEnd before{"map101", 13, true, 24, 2585, 0x8f484b78b95b4306ull, "1:21 3:13"};
  EXPECT_EQ(RecordedEndChanges(&before, before), "");
  RecordedEnd after = before;
  after.turn = 14;
  after.ended = false;
  after.hash = 0x8f484b78b95b4307ull;
  after.orders_by_phase = "1:22 3:13";
  EXPECT_EQ(RecordedEndChanges(&before, after),
            "turn: 13 -> 14\n"
            "ended: true -> false\n"
            "hash: 0x8f484b78b95b4306 -> 0x8f484b78b95b4307\n"
            "orders by phase: \"1:21 3:13\" -> \"1:22 3:13\"\n");
  EXPECT_EQ(RecordedEndChanges(nullptr, after).rfind("a new row: {\"map101\", 14, false,", 0), 0u);
}

}  // namespace soak_end_record_test_cases
}  // namespace soak
