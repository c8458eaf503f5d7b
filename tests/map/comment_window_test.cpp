// The comment window: the advice texts (a building by kind and owner, a seen troop, the attack
// forecast), the legend of the marks, and the typing of its four rows as a player reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_blocks.h"
#include "core/messages.h"
#include "map/attack_forecast.h"
#include "map/battle_preview.h"
#include "map/comment_texts.h"
#include "map/comment_window.h"
#include "map/map_interaction.h"
#include "map/occupation_dialog.h"
#include "map/special_orders.h"
#include "model/building.h"
#include "model/special_skill.h"
#include "model/troop.h"
#include "platform/cp932.h"
#include "tests/map/map_world.h"
#include "tests/support/golden.h"

namespace comment_window_test_cases {

using namespace comment_layout;

constexpr gdi::ColorRef kTextInk = gdi::Rgb(192, 220, 192);  // colour style 8

class CommentWindowTest : public map_test::MapWorld {
 protected:
  // A fatal assertion in the base SetUp ends just that function, so the check here stops the rest
  // from running on a half-built world. The comment window is fetched after OpenMap, and the null
  // check guards the calls that use its handle.
  void SetUp() override {
    MapWorld::SetUp();
    if (HasFatalFailure()) return;
    OpenMap();
    comment_ = GetCommentWindow();
    ASSERT_NE(comment_, nullptr);
    // SWP_NOSIZE makes the two zeros count for nothing, so the window keeps its own width and
    // height and is merely moved.
    win::SetWindowPos(comment_, win::HWND_TOP, 300, 200, 0, 0, win::SWP_NOSIZE);
    win::ShowWindow(comment_, win::SW_SHOW);
    win::headless::RunUntilIdle();
  }
  // SendMessage returns once the window has handled the message, so the pointer into the string
  // stays valid for the whole call. Running until idle then lets the typing and painting finish
  // before a test looks at the desktop.
  void Text(const std::string& text) {
    win::SendMessage(comment_, UM_COMMENT_TEXT, COMMENT_TYPE_TEXT,
                     reinterpret_cast<win::LParam>(text.c_str()));
    win::headless::RunUntilIdle();
  }
  // Ink of the text colour in a rectangle of the window's client area.
  bool InkAt(int left, int top, int right, int bottom) {
    // The screenshot is of the whole desktop, so the client rectangle is shifted by the screen
    // position of the client origin.
    win::Point p{0, 0};
    win::ClientToScreen(comment_, &p);
    return golden::HasInk(win::CaptureDesktop(),
                          gdi::Rect{p.x + left, p.y + top, p.x + right, p.y + bottom}, kTextInk);
  }
  bool RowHasInk(int row) {
    return InkAt(kTextX, kTextY + kRowHeight * row, kTextX + kCellWidth * kColumns,
                 kTextY + kRowHeight * (row + 1));
  }
  // Looks at the first two cells alone, so ink further along the row does not count.
  bool FirstCellHasInk(int row) {
    return InkAt(kTextX, kTextY + kRowHeight * row, kTextX + 2 * kCellWidth,
                 kTextY + kRowHeight * (row + 1));
  }
  win::Hwnd comment_ = nullptr;
};

// The four line breaks put the letters on row index 4, one past the last row, 3. The second text
// fills rows 0 to 3 and shows that ink is found on each of them, so the empty row 0 before it is
// no accident of the measuring.
TEST_F(CommentWindowTest, TextPastFourRowsStopsInsteadOfTypingOverTheFirst) {
  // Four empty rows, then a fifth: nothing of it may land on row 0.
  Text("\r\n\r\n\r\n\r\nABCDEFGHIJ");
  EXPECT_FALSE(RowHasInk(0));
  Text("ABCDEFGHIJ\r\nABC\r\nABC\r\nABC");
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(RowHasInk(row)) << row;
}

// Three texts separate the causes: the mark opening row 1 leaves no ink, the same mark opening row
// 0 does, and an ordinary letter opening row 1 does too. So neither the mark nor the row alone
// explains the missing ink.
TEST_F(CommentWindowTest, AClosingMarkAtTheStartOfALaterRowIsLeftOut) {
  // The "、" after the line break falls on column 0 of row 1.
  Text("AAAA\r\n、");
  EXPECT_FALSE(FirstCellHasInk(1));
  Text("、A");
  EXPECT_TRUE(FirstCellHasInk(0)) << "on the first row it is drawn";
  Text("AAAA\r\nB");
  EXPECT_TRUE(FirstCellHasInk(1));
}

TEST_F(CommentWindowTest, LegendBitsSurviveNewTextsAndSeveralAreSetInOneMessage) {
  // 0x41 holds bits 0 and 6, 0x1E bits 1 to 4. The second message adds to the first, giving 0x5F:
  // six items, with bit 5 unset.
  win::SendMessage(comment_, UM_COMMENT_LEGEND, COMMENT_LEGEND_SET, 0x41);
  win::SendMessage(comment_, UM_COMMENT_LEGEND, COMMENT_LEGEND_SET, 0x1E);
  // Sent after the legend is set, because the point is that a new text leaves the legend standing.
  Text("相手は［戦車］ＸＸが10機です。");
  const gdi::Surface shot = win::CaptureDesktop();
  gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/comment_window.png");
  win::Rect r;
  win::GetWindowRect(comment_, &r);
  EXPECT_TRUE(
      golden::MatchesGolden(shot, gdi::Rect{r.left, r.top, r.right, r.bottom}, "comment_window"));
  // Six items, the deployable hexes' last, at (168, 32); every place has its label's ink.
  for (int n = 0; n < 6; ++n) {
    // The loop counts places, not bits: with bit 5 unset, the item of bit 6 moves up into place 5.
    const win::Point at = LegendItemPlace(n);
    EXPECT_TRUE(golden::HasInk(
        shot,
        gdi::Rect{r.left + at.x + kLabelDx, r.top + at.y, r.left + at.x + 60, r.top + at.y + 16},
        gdi::Rgb(192, 220, 192)))
        << n;
  }
  // 0x7F covers bits 0 to 6 and so includes each bit set above. The empty text then leaves nothing
  // in the legend's area that could be taken for a label.
  win::SendMessage(comment_, UM_COMMENT_LEGEND, COMMENT_LEGEND_CLEAR, 0x7F);
  Text("");
  EXPECT_FALSE(golden::HasInk(win::CaptureDesktop(),
                              gdi::Rect{r.left + 32, r.top + 12, r.left + 260, r.top + 48},
                              gdi::Rgb(192, 220, 192)));
}

TEST(CommentLayoutTest, LegendPlacesLabelsAndTheSharedMessageNumber) {
  // Places run 76 pixels apart, three in the upper row and the rest in the lower one: place 3
  // starts again at x 16 with y 32, and place 6 ends at 16 + 3 * 76 = 244.
  const int xs[] = {16, 92, 168, 16, 92, 168, 244};
  for (int n = 0; n < 7; ++n) {
    EXPECT_EQ(LegendItemPlace(n).x, xs[n]) << n;
    EXPECT_EQ(LegendItemPlace(n).y, n < 3 ? 12 : 32) << n;
  }
  // The second argument matters for item 6: its label differs between 0 and 1, and its icon's x
  // between 0 and 3.
  EXPECT_STREQ(LegendLabel(6, 0), "軍団長配置");
  EXPECT_STREQ(LegendLabel(6, 1), "配置可能");
  EXPECT_EQ(LegendIconX(6, 0), 96);
  EXPECT_EQ(LegendIconX(6, 3), 80);
  EXPECT_EQ(LegendIconX(3, 0), 128);
  // One number, two windows: the HQ window's update and the comment window's text.
  EXPECT_EQ(UM_COMMENT_TEXT, UM_HQ_UPDATE);
  // 1026 is WM_USER (1024) plus 2. Since two windows share the number, its meaning depends on the
  // window it is sent to.
  EXPECT_EQ(UM_COMMENT_TEXT, 1026u);
}

TEST(CommentTextsTest, TheTroopAdviceStaysInItsBufferAndCutsAtACharacter) {
  const char* plain[3] = {"一行目", "二行目", "三行目"};
  EXPECT_EQ(ComposeTroopAdvice("戦車", 3, plain), "[戦車・Lv３\n]\r\n一行目二行目三行目");
  // Explanation lines of 300 double-byte characters each, as an outside file may hold them.
  std::string long_line;
  for (int i = 0; i < 300; ++i) long_line += "あ";
  const char* lines[3] = {long_line.c_str(), long_line.c_str(), long_line.c_str()};
  const std::string text = ComposeTroopAdvice("戦車", 3, lines);
  // One byte goes to the terminator. If a double-byte character would straddle the limit it is
  // dropped whole, which costs one byte more, hence the two permitted lengths.
  EXPECT_LE(text.size(), kCommentTextBytes - 1);
  EXPECT_GE(text.size(), kCommentTextBytes - 2);
  EXPECT_EQ(plat::Cp932CutLength(text, text.size()), text.size())
      << "no lead byte left alone at the end";
  // Worked through: "ab" takes 2 bytes and two characters 4, making 6. The third would bring it to
  // 8 and leave no byte for the terminator, so it is left out.
  char buffer[8] = "ab";
  AppendWithin(buffer, sizeof buffer, "あいう");
  EXPECT_STREQ(buffer, "abあい");
}

class CommentTextsWorld : public map_test::MapWorld {};

TEST_F(CommentTextsWorld, BuildingsAreDescribedByKindAndOwner) {
  struct Case {
    int kind, owner, order;
    const char* start;
    const char* line;
  };
  // Rows owned by country 2 or by nobody expect the line to begin with the condition of occupying
  // the building first; rows of country 1 expect the plain line. Kinds 4 and 7 are both described
  // as a port.
  const Case cases[] = {
      {1, 1, 0, "都市「", "地上兵器の補給補充が可能"},
      {1, 2, 0, "都市「", "占領すると地上兵器の補給補充が可能"},
      {1, 2, 13, "都市「", "地上兵器の補給補充が可能"},  // the capture order: as if country 1's
      {2, 0, 0, "「レーダー基地」", "占領すると周囲５マスの索敵範囲を持つこと"},
      {3, 1, 0, "「空港」", "航空機・ヘリコプターの補給補充が可能"},
      {4, 2, 0, "「港」", "占領すると艦船・潜水艦の補給補充が可能"},
      {7, 1, 0, "「港」", "艦船・潜水艦の補給補充が可能"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + std::to_string(c.owner) + "/" + std::to_string(c.order));
    PlaceBuilding(40, c.kind, c.owner, 30, 30);
    const std::string text = DescribeBuilding(40, c.order);
    // Searching backwards from position 0 can match at position 0 alone, so this asks whether the
    // text starts with the expected words.
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
  // Kind 8 has no description and gives two spaces, not an empty text.
  PlaceBuilding(40, 8, 1, 30, 30);
  EXPECT_STREQ(DescribeBuilding(40, 0), "  ");
  // An HQ on a hex the current country does not see is described as a city.
  PlaceBuilding(40, 0, 2, 30, 30);
  Hex(30, 30).ClearSightBits();
  EXPECT_EQ(std::string(DescribeBuilding(40, 0)).rfind("都市「", 0), 0u);
  // The building record is untouched between the two calls; the sight bit alone turns the city's
  // text into the headquarters'.
  Hex(30, 30).AddSightBits(0x01);
  EXPECT_EQ(std::string(DescribeBuilding(40, 0)).rfind("司令部「", 0), 0u);
}

TEST_F(CommentTextsWorld, TheForecastCutsKillsAndLossesToTheMachinesThere) {
  const uint16_t attacker = Place(kFirstTroop, 1, W_TANK, 20, 20);
  const uint16_t defender = Place(kFirstTroop + 1, 2, W_ENEMY_TANK, 21, 20);
  Troop a, d;
  a.Attach(attacker);
  a.SetStrength(3);
  d.Attach(defender);
  d.SetStrength(4);
  AttackForecast::ClearAll();
  // A hex number keeps x in the low byte and y in the high byte: (21, 20) becomes 21 + 20 * 256 =
  // 5141.
  const uint16_t hex = static_cast<uint16_t>(21 | 20 << 8);
  EXPECT_EQ(ComposeAttackForecast(hex), "") << "no forecast on the hex";
  AttackForecast cell;
  ASSERT_EQ(cell.Attach(hex), 1);
  cell.SetAttacker(attacker);
  // The forecast exceeds both strengths on purpose: 9 kills against 4 machines must read 4, and 7
  // losses out of 3 must read 3.
  cell.SetKills(9);
  cell.SetLosses(7);
  const std::string text = ComposeAttackForecast(hex);
  EXPECT_NE(text.find("が 4機です。"), std::string::npos) << text;
  EXPECT_NE(text.find("予想される戦果は 4機破壊、こちらの損害予測は 3機です"), std::string::npos)
      << text;
  EXPECT_EQ(ComposeAttackForecast(0xFFFF), "");
}

// The texts of the map's dialogs and hints, each asked for two things and both results held at
// once: the first must still read as it did, whatever the second call wrote.
template <class Text>
void ExpectHeldApart(const char* what, Text text, int a, int b) {
  // auto keeps the type the function returns. Were it a pointer into a shared buffer, the second
  // call would change what first shows; copying into a string here would hide that.
  const auto first = text(a);
  const auto second = text(b);
  // The two texts must differ, or one overwriting the other would go unnoticed.
  EXPECT_NE(std::string(first), std::string(second)) << what;
  EXPECT_FALSE(std::string(first).empty()) << what;
  EXPECT_EQ(std::string(first), std::string(text(a))) << what;
}

TEST_F(CommentTextsWorld, TextsHeldTogetherKeepTheirOwnBytes) {
  int style = 0;
  ExpectHeldApart(
      "battle value", [&](int v) { return FormatBattleValue(v, true, &style); }, 12, -4);
  const char* lines[2][3] = {{"一", "二", "三"}, {"四", "五", "六"}};
  ExpectHeldApart(
      "troop advice", [&](int i) { return ComposeTroopAdvice(i ? "自走砲" : "戦車", 3, lines[i]); },
      0, 1);
  for (int i = 0; i < 2; ++i) {
    PlaceBuilding(40 + i, 1, 0, 30 + i, 30);
    uint8_t* name = GetBuildingBlock() + (40 + i) * BuildingRecord::kSize + BuildingRecord::kName;
    std::memset(name, 0, BuildingRecord::kNameLen);
    // Both names are two double-byte characters long, so one length serves for both; the zeros
    // written before it end the name.
    std::memcpy(name, i ? "港町" : "山村", std::strlen("港町"));
  }
  const char* second = nullptr;
  ExpectHeldApart(
      "occupation headline", [&](int b) { return OccupationHeadline(b, &second); }, 40, 41);
  for (int skill = 150; skill < 152; ++skill) {
    uint8_t* row = GetSkillBlock() + SpecialSkillRecord::kSize * skill;
    // The differing category masks are what make the lines of skills 150 and 151 differ.
    row[SpecialSkillRecord::kCategoryMasks] = skill == 150 ? 0x04 : 0x1F;
    row[SpecialSkillRecord::kCategoryMasks + 1] = 0;
    row[SpecialSkillRecord::kScope] = 0;
    row[SpecialSkillRecord::kDuration] = SKILL_ONE_TURN;
  }
  ExpectHeldApart(
      "special order line", [](int skill) { return FormatSpecialOrderLine(skill); }, 150, 151);
  const uint16_t own = Place(kFirstTroop, 1, W_TANK, 20, 20);
  const uint16_t enemy = Place(kFirstTroop + 1, 2, W_ENEMY_TANK, 21, 20);
  // This troop has no hint of its own here; it is the target of the second forecast below, on hex
  // (22, 20).
  Place(kFirstTroop + 2, 2, W_TANK, 22, 20);
  ExpectHeldApart(
      "troop hint", [](int t) { return TroopTipText(static_cast<uint16_t>(t)); }, own, enemy);
  AttackForecast::ClearAll();
  AttackForecast cell;
  for (int x = 21; x <= 22; ++x) {
    ASSERT_EQ(cell.Attach(static_cast<uint16_t>(x | 20 << 8)), 1);
    cell.SetAttacker(own);
    // Gives 1 kill on x 21 and 2 on x 22.
    cell.SetKills(x - 20);
    cell.SetLosses(0);
  }
  ExpectHeldApart(
      "attack forecast",
      [](int x) { return ComposeAttackForecast(static_cast<uint16_t>(x | 20 << 8)); }, 21, 22);
}

}  // namespace comment_window_test_cases
