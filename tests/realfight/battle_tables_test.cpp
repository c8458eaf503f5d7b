// The battle viewer's text tables: records found by their first number, cleared when missing,
// and a table that is not a regular file (a FIFO) refused at once like a missing one.
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "realfight/battle_tables.h"
#include "tests/media/media_fixture.h"

namespace {

class BattleTablesTest : public media_test::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    dir_.Put("Data3/index.xxt", "/ model index\n1\tmodel01.ppp\t100\t0\t0\t0\t4\n2, model02.ppp, 90, 0,0,0, 5\n");
    dir_.Put("Data3/anime.xxt", "3 a 12 0 0 0 0 0 0 0 7 / comment\n");
    dir_.Put("Data3/rfsound.xxt", "0\tRFS00.WAV\n1\n");
  }
};

TEST_F(BattleTablesTest, RecordsAreFoundByTheirNumberAndClearedWhenMissing) {
  const std::string index = Program() + "Data3/index.xxt";
  ModelIndexRecord model;
  ASSERT_EQ(ReadIndexRecord(1, index.c_str(), &model), 1);  // the record numbered model + 1
  EXPECT_EQ(model.number, 2);
  EXPECT_EQ(model.spacing, 90);
  EXPECT_EQ(model.sound, 5);
  EXPECT_EQ(ReadIndexRecord(8, index.c_str(), &model), 0);
  EXPECT_EQ(model.number, 0);
  EXPECT_EQ(model.sound, 0);

  AnimeRecord anime;
  ASSERT_EQ(ReadAnimeRecord(3, &anime, "anime.xxt"), 1);
  EXPECT_EQ(anime.cells, 12);
  EXPECT_EQ(anime.sound, 7);
  EXPECT_EQ(ReadAnimeRecord(3, &anime, "explo.xxt"), 0);  // no such table
  EXPECT_EQ(anime.number, 0);

  char name[260];
  ASSERT_EQ(GetSoundFName(0, name), 1);
  EXPECT_EQ(std::string(name), std::string(GetRealFolder()) + "RFS00.WAV");
  EXPECT_EQ(GetSoundFName(1, name), 0);  // a record without a file name
  EXPECT_STREQ(name, "");
}

TEST_F(BattleTablesTest, AFifoInPlaceOfATableIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo((Program() + "Data3/explo.xxt").c_str(), 0644), 0);
  AnimeRecord anime;
  anime.cells = 9;
  EXPECT_EQ(ReadAnimeRecord(3, &anime, "explo.xxt"), 0);
  EXPECT_EQ(anime.cells, 0);
}

}  // namespace
