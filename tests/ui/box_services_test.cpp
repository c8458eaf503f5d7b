// What the boxes draw with and what later screens will ask of the stand-ins they bring: text
// into a picture in its colour codes, the commanders' faces, the debug switches and the corps
// troop count.
#include <gtest/gtest.h>

#include "box_world.h"
#include "core/field.h"
#include "media/dib_picture.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/troop.h"
#include "tests/support/golden.h"
#include "ui/corps_troops.h"
#include "ui/text_on_picture.h"
#include "ui/tile_pictures.h"

namespace box_test {
namespace box_services_test_cases {

class BoxServicesTest : public BoxWorld {};

TEST_F(BoxServicesTest, TextOnPictureDrawsInTheColourOfItsCode) {
  const gdi::ColorRef colors[] = {
      gdi::Rgb(192, 220, 192), gdi::Rgb(0, 255, 0),   gdi::Rgb(255, 0, 0), gdi::Rgb(255, 255, 255),
      gdi::Rgb(165, 165, 255), gdi::Rgb(255, 255, 0), gdi::Rgb(0, 128, 0), gdi::Rgb(0, 0, 0)};
  for (int code = 0; code <= 8; ++code) {
    const gdi::ColorRef want = colors[code < 7 ? code : 7];
    EXPECT_EQ(TextColorOfCode(code), want) << code;
    if (code == 7 || code == 8) continue;  // black on black shows nothing
    DibPicture picture(host_, 120, 20, GetGameColorTable());
    DrawTextOnPicture(host_, &picture, "軍団", win::Rect{0, 0, 120, 20}, 1, code, 15, 2, 1, 0);
    int ink = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 120; ++x) ink += (picture.GetPixelColor(x, y) & 0xFFFFFF) == want;
    EXPECT_GT(ink, 20) << code;
  }
}

TEST_F(BoxServicesTest, FacesOfCommandersDrawAtTheirPlaceAndFaceZeroDrawsNothing) {
  const int corps = 5;
  model::SetU16(GetCorpsBlock() + CorpsRecord::kSize * corps, CorpsRecord::kCommander, 20);
  uint8_t* commander = GetCommanderBlock() + CommanderRecord::kSize * 20;
  struct FaceCase {
    int face;
    int answer;
    bool drawn;
  };
  for (const FaceCase c : {FaceCase{17, 1, true}, FaceCase{0, 0, false}, FaceCase{100, 0, false},
                           FaceCase{99, 1, false}}) {
    model::SetU16(commander, CommanderRecord::kFace, static_cast<uint16_t>(c.face));
    DibPicture canvas(host_, 100, 110, GetGameColorTable());
    EXPECT_EQ(DrawFacePicture(host_, &canvas, corps, 8, 12), c.answer) << c.face;
    // The key 0 round the bust leaves the corner; the bust fills the middle.
    EXPECT_EQ(*canvas.GetPixelAddress(9, 13), 0) << c.face;
    EXPECT_EQ(*canvas.GetPixelAddress(50, 100) != 0, c.drawn) << c.face;  // face 99 has no picture
  }
}

TEST(DebugSwitches, SixSwitchesAllOffAtStartAndOutsideIndexesReadZero) {
  ClearDebugFlags();
  for (int i = -1; i <= DEBUG_SWITCH_COUNT; ++i) EXPECT_EQ(GetDebugFlag(i), 0) << i;
  SetDebugFlag(3, 1);
  SetDebugFlag(6, 1);
  SetDebugFlag(-1, 1);
  EXPECT_EQ(GetDebugFlag(3), 1);
  EXPECT_EQ(GetDebugFlag(6), 0);
  ClearDebugFlags();
  EXPECT_EQ(GetDebugFlag(3), 0);
}

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override { Troop::ClearAll(); }
  static void Troops(int corps, int count, int from) {
    Troop t;
    for (int i = from; i < from + count; ++i) {
      t.Attach(i);
      t.SetWeaponId(2);
      t.SetCorps(corps);
    }
  }
  GameBlocks blocks_;
};

TEST_F(StandInTest, CountCorpsTroopsCountsUsedRowsOfTheRememberedCorpsUpToTwenty) {
  Troops(3, 4, 10);
  Troops(4, 25, 100);
  EXPECT_EQ(CountCorpsTroops(3), 4);
  EXPECT_EQ(CountCorpsTroops(-1), 4);  // the remembered corps
  EXPECT_EQ(CountCorpsTroops(4), 20);
  EXPECT_EQ(CountCorpsTroops(7), 0);
  Troop t;
  t.Attach(10);
  t.SetWeaponId(0xFFFF);
  EXPECT_EQ(CountCorpsTroops(3), 3);
}

}  // namespace box_services_test_cases
}  // namespace box_test
