// The sub-commands of UM_VIEW_COMMAND through the message layer, on the exercise map in its
// framed window, and the life of the map view: creation at the remembered hex size, the map
// animation clock, the overview window following every render, a picture that cannot be read.
#include <gtest/gtest.h>

#include "map/map_menus.h"

#include <set>

#include "map/hex_geometry.h"
#include "map/hex_size_setting.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/palette_cycle.h"
#include "model/map_hex.h"
#include "tests/map/map_world.h"
#include "ui/message_box_dialog.h"

namespace view_commands_test_cases {

using map_test::HqMessages;

class ViewCommandsTest : public map_test::MapWorld {
 protected:
  win::Rect ChildClient() {
    win::Rect rc;
    win::GetClientRect(child_, &rc);
    return rc;
  }
  win::Rect ViewRect() {
    win::Rect rc;
    win::GetWindowRect(view_, &rc);
    return rc;
  }
  // The hex the overview point is centred on: the posted VIEWCMD_CENTER_HEX, taken off the queue.
  int OverviewHex(int x, int y, win::LResult* answer) {
    *answer = Command(VIEWCMD_CENTER_OVERVIEW_POINT, Point16(x, y));
    win::Message m;
    if (!win::PeekMessage(&m, child_, UM_VIEW_COMMAND, UM_VIEW_COMMAND, win::PM_REMOVE)) return -1;
    EXPECT_EQ(m.wParam, VIEWCMD_CENTER_HEX);
    return static_cast<int>((m.lParam & 0xFF) | (((m.lParam >> 16) & 0xFF) << 8));
  }
};

TEST_F(ViewCommandsTest, GetOriginAnswersTheOriginAsItWasClampedNotAsItWasSent) {
  OpenMap();
  const win::Rect rc = ChildClient();
  EXPECT_EQ(Command(VIEWCMD_SET_ORIGIN, 60 | (110 << 16)), 1);
  int ox = (1680 - rc.right) / 32, oy = (1680 - rc.bottom) / 16;
  ox -= ox % 2;
  oy -= oy % 2;
  EXPECT_EQ(Command(VIEWCMD_GET_ORIGIN, 1), ox | (oy << 16));
  // Flag 0: the origin packed in the low half, the cell at the client's corner in the high half.
  uint16_t corner = 0;
  PixelToViewCell(rc.right, rc.bottom, &corner, static_cast<uint16_t>(ox | (oy << 8)), 32);
  EXPECT_EQ(static_cast<uint32_t>(Command(VIEWCMD_GET_ORIGIN, 0)),
            static_cast<uint32_t>(ox | (oy << 8)) | (static_cast<uint32_t>(corner) << 16));
}

TEST_F(ViewCommandsTest, RedrawHexRepaintsAHexAndOnlyItsNeighboursOnTheGrid) {
  OpenMap();
  Command(VIEWCMD_SET_ORIGIN, 0);
  std::set<int> expected = {0};
  for (int d = 0; d < 6; ++d) {
    int nx = -1, ny = -1;
    HexNeighbour(0, 0, d, &nx, &ny);
    if (nx >= 0) expected.insert(nx + ny * 48);
  }
  ASSERT_LT(expected.size(), 7u);  // (0, 0) has neighbours off the grid
  MapHex hex;
  for (int i = 0; i < 2304; ++i) {
    hex.Attach(i);
    hex.SetIdleCounter(2);
  }
  EXPECT_EQ(Command(VIEWCMD_REDRAW_HEX, 0), 1);
  std::set<int> repainted;
  for (int i = 0; i < 2304; ++i) {
    hex.Attach(i);
    if (hex.GetIdleCounter() != 2) repainted.insert(i);
  }
  EXPECT_EQ(repainted, expected);
  // With the flag only the moving troop is drawn: no counter moves.
  EXPECT_EQ(Command(VIEWCMD_REDRAW_HEX, 0 | (1 << 16)), 1);
  hex.Attach(0);
  EXPECT_EQ(hex.GetIdleCounter(), 3);
}

TEST_F(ViewCommandsTest, SubCodesOutsideTheTableAnswerOneAndDoNothing) {
  OpenMap();
  Command(VIEWCMD_SET_ORIGIN, 4 | (6 << 16));
  win::headless::RunUntilIdle();
  HqMessages().clear();
  EXPECT_EQ(Command(0, 12345), 1);
  EXPECT_EQ(Command(16, 12345), 1);
  EXPECT_EQ(Command(1000, 0), 1);
  EXPECT_EQ(Command(VIEWCMD_GET_ORIGIN, 1), 4 | (6 << 16));
  win::headless::RunUntilIdle();
  EXPECT_TRUE(HqMessages().empty());
}

TEST_F(ViewCommandsTest, TheHexLineAndTerrainSymbolSwitches) {
  OpenMap();
  SetDispHex(0);
  SetDispSimpleHex(1);
  EXPECT_EQ(Command(VIEWCMD_GET_HEX_LINES), 0);
  EXPECT_EQ(Command(VIEWCMD_TOGGLE_HEX_LINES), 1);
  EXPECT_EQ(Command(VIEWCMD_GET_HEX_LINES), 1);
  EXPECT_EQ(Command(VIEWCMD_GET_SIMPLE_HEX), 1);
  EXPECT_EQ(Command(VIEWCMD_TOGGLE_SIMPLE_HEX), 1);
  EXPECT_EQ(Command(VIEWCMD_GET_SIMPLE_HEX), 0);
  EXPECT_EQ(GetDispHex(), 1);
}

TEST_F(ViewCommandsTest, TheSmallSizeRemembersTheLargeWindowAndGoingBackRestoresIt) {
  OpenMap();
  win::MoveWindow(view_, 10, 10, 900, 600, true);  // within the full-screen client area
  win::Rect big;
  win::GetClientRect(view_, &big);
  EXPECT_EQ(Command(VIEWCMD_SET_HEX_SIZE, 16), 1);
  EXPECT_EQ(GetHexSize(), 16);
  EXPECT_EQ(GetHexSizeSetting(), 1);
  EXPECT_EQ(GetBigSize(), static_cast<uint32_t>(big.right | (big.bottom << 16)));
  EXPECT_EQ(Graphics()->mapPicture->GetWidth(), 840);
  EXPECT_EQ(Graphics()->frames, nullptr);
  EXPECT_EQ(Graphics()->troops[2], nullptr);
  EXPECT_LE(ViewRect().Width(), 920);
  EXPECT_LE(ViewRect().Height(), 940);
  EXPECT_EQ(Command(VIEWCMD_SET_HEX_SIZE, 32), 1);
  EXPECT_EQ(GetHexSize(), 32);
  EXPECT_EQ(GetHexSizeSetting(), 0);
  EXPECT_EQ(Graphics()->mapPicture->GetWidth(), 1680);
  win::Rect back;
  win::GetClientRect(view_, &back);
  EXPECT_EQ(back, big);
}

TEST_F(ViewCommandsTest, ARememberedSizeOutOfRangeFallsBackToThePlacement) {
  OpenMap();
  SetWindowPlacementEntry(31, {1, 40, 30, 700, 500, 0});
  for (uint32_t remembered :
       {uint32_t{100 | (100 << 16)}, uint32_t{3000 | (500 << 16)}, uint32_t{0}}) {
    Command(VIEWCMD_SET_HEX_SIZE, 16);
    SetBigSize(static_cast<int>(remembered & 0xFFFF), static_cast<int>(remembered >> 16));
    Command(VIEWCMD_SET_HEX_SIZE, 32);
    win::Rect r;
    win::GetWindowRect(view_, &r);
    win::Point corner{r.left, r.top};
    win::ScreenToClient(client_, &corner);
    EXPECT_EQ(corner.x, 40) << remembered;
    EXPECT_EQ(corner.y, 30) << remembered;
    EXPECT_EQ(r.Width(), 700) << remembered;
    EXPECT_EQ(r.Height(), 500) << remembered;
  }
}

TEST_F(ViewCommandsTest, TheOverviewPointCentresTheSameHexAtBothSizes) {
  OpenMap();
  struct Point {
    int x, y;
  };
  const Point points[] = {{10, 10}, {40, 30}, {60, 70}, {90, 20}};
  std::vector<int> large;
  for (const Point& p : points) {
    win::LResult answer = 0;
    large.push_back(OverviewHex(p.x, p.y, &answer));
    EXPECT_EQ(answer, 1);
  }
  // The overview's top left corner has no hex under it: refused.
  win::LResult answer = 0;
  EXPECT_EQ(OverviewHex(0, 1, &answer), -1);
  EXPECT_EQ(answer, 0);
  Command(VIEWCMD_SET_HEX_SIZE, 16);
  // With the whole small map in view (a map view of 856 pixels or more) the point is refused.
  win::MoveWindow(view_, 0, 0, 920, 700, true);
  EXPECT_EQ(OverviewHex(40, 30, &answer), -1);
  EXPECT_EQ(answer, 0);
  win::MoveWindow(view_, 0, 0, 700, 600, true);
  for (size_t i = 0; i < std::size(points); ++i) {
    EXPECT_EQ(OverviewHex(points[i].x, points[i].y, &answer), large[i])
        << points[i].x << "," << points[i].y;
    EXPECT_EQ(answer, 1);
  }
}

TEST_F(ViewCommandsTest, PaletteFramesCycleEveryPictureOnlyWithBlinkEf) {
  OpenMap();
  gdi::PaletteEntry colors[8];
  for (int i = 0; i < 8; ++i)
    colors[i] = {static_cast<uint8_t>(10 + i), static_cast<uint8_t>(20 + i), 30, 0};
  auto entries_are = [&](DibPicture* p, bool cycled) {
    if (p == nullptr) return;
    gdi::RgbQuad q[8];
    ASSERT_EQ(p->GetColors(64, 8, q), 8);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(q[i].red == 10 + i && q[i].green == 20 + i, cycled) << p->GetFileName();
  };
  auto every_picture = [&](bool cycled) {
    MapGraphics* g = Graphics();
    for (DibPicture* p : {g->back, g->mapPicture, g->symbols, g->buildings, g->badges, g->overlays,
                          g->marks, g->frames})
      entries_are(p, cycled);
    for (DibPicture* p : g->troops) entries_are(p, cycled);
    for (DibPicture* p : g->trails) entries_are(p, cycled);
    for (DibPicture* p : g->effects) entries_are(p, cycled);
    for (DibPicture* p : g->damage) entries_are(p, cycled);
  };
  Options options;
  options.SetBlinkEf(0);
  EXPECT_EQ(Command(VIEWCMD_PALETTE_FRAME, reinterpret_cast<win::LParam>(colors)), 1);
  every_picture(false);
  options.SetBlinkEf(1);
  EXPECT_EQ(Command(VIEWCMD_PALETTE_FRAME, reinterpret_cast<win::LParam>(colors)), 1);
  every_picture(true);
  // The back picture is kept from frame to frame while the view keeps its size.
  DibPicture* back = Graphics()->back;
  EXPECT_EQ(back->GetWidth(), ChildClient().right + 128);
  EXPECT_EQ(Command(VIEWCMD_PALETTE_FRAME, reinterpret_cast<win::LParam>(colors)), 1);
  EXPECT_EQ(Graphics()->back, back);
  // While the map is dragged a frame does nothing and answers 0.
  GetMapViewState()->dragging = 1;
  EXPECT_EQ(Command(VIEWCMD_PALETTE_FRAME, reinterpret_cast<win::LParam>(colors)), 0);
  GetMapViewState()->dragging = 0;
}

TEST_F(ViewCommandsTest, TheAnimationClockRendersAndTheOverviewFollowsEveryRender) {
  Options().SetBlinkEf(0);
  OpenMap();
  HqMessages().clear();
  Command(VIEWCMD_REDRAW);
  Command(VIEWCMD_TICK);
  Command(VIEWCMD_CENTER_HEX, 20 | (20 << 16));
  win::headless::RunUntilIdle();
  ASSERT_EQ(HqMessages().size(), 3u);
  for (const map_test::Received& r : HqMessages()) {
    EXPECT_EQ(r.msg, UM_HQ_UPDATE);
    EXPECT_EQ(r.wp, 1u);
    EXPECT_EQ(r.lp, 0);
  }
  // Every 20 ms the clock renders the view once more, advancing each hex's counter once.
  MapHex hex;
  hex.AttachPos(20 | (20 << 8));
  const int idle = hex.GetIdleCounter();
  HqMessages().clear();
  win::headless::RunFor(100);
  EXPECT_EQ(HqMessages().size(), 5u);
  EXPECT_EQ(hex.GetIdleCounter(), (idle + 5) % 8);
}

TEST_F(ViewCommandsTest, TheRememberedSmallSizeTakesEffectWhenTheMapOpens) {
  SetHexSizeSetting(1);
  OpenMap();
  EXPECT_EQ(GetHexSize(), 16);
  EXPECT_EQ(Graphics()->mapPicture->GetWidth(), 840);
  EXPECT_LE(ViewRect().Width(), 920);
  EXPECT_EQ(GetHexSizeSetting(), 1);
}

TEST_F(ViewCommandsTest, PicturesThatCannotBeReadAreNamedOnceAndTheMapStillOpens) {
  Scenario().SetText("map999");  // no such map picture
  int boxes = 0;
  win::headless::SetIdleScript([&boxes] {
    win::Hwnd box = win::FindWindow("#32770", "");
    if (box == nullptr || !win::IsWindowVisible(box)) return false;
    ++boxes;
    win::Point p{kMessageButtonX + 20, kMessageButtonY + 10};
    win::ClientToScreen(box, &p);
    win::headless::Click(p.x, p.y);
    return true;
  });
  OpenMap();
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(Graphics()->mapPicture->HasPixels());
  EXPECT_TRUE(Graphics()->symbols->HasPixels());
  // A hex size change loads the set again, and tells again.
  Command(VIEWCMD_SET_HEX_SIZE, 16);
  EXPECT_EQ(boxes, 2);
  win::headless::SetIdleScript(nullptr);
}

TEST_F(ViewCommandsTest, TheMapPicturesNameFollowsTheHexSize) {
  Scenario().SetText("map101");
  char path[kPathBytes];
  ASSERT_EQ(MapPictureName(path), 1);
  EXPECT_EQ(std::string(path), std::string(GetMapFolder()) + "map101.bml");
  SetHexSize(16);
  MapPictureName(path);
  EXPECT_EQ(std::string(path), std::string(GetMapFolder()) + "map101.bms");
  ResetHexSize();
}

TEST_F(ViewCommandsTest, CargoMenuCommandsAskForTheChosenTroopAndOtherCommandsAreIgnored) {
  OpenMap();
  // Before any cargo menu, no command selects anything.
  for (int id : {2999, 3000, 3009, 3010, 40065})
    win::SendMessage(view_, win::WM_COMMAND, static_cast<win::WParam>(id), 0);
  EXPECT_EQ(GetOrderState(), ORDER_IDLE);
  // A carrier at sea with one troop aboard: entry 0 is the carrier, entry 1 its cargo.
  ClearHexTroop(27, 9);
  Place(1010, 1, W_CARRIER, 27, 9);
  Place(1004, 1, W_FIGHTER, 27, 9);
  ClearHexTroop(27, 9);
  Hex(27, 9).SetTroop(1010);
  Troop carrier;
  carrier.Attach(1010);
  carrier.SetCarried(0, 1004);
  carrier.SetCarriedCount(1);
  BuildCargoMenu(1010);
  struct Case {
    int id;
    uint16_t troop;
  };
  const Case cases[] = {{2999, 0xFFFF}, {3000, 1010},   {3001, 1004},
                        {3002, 0xFFFF}, {3008, 0xFFFF}, {3009, 0xFFFF}};
  for (const Case& c : cases) EXPECT_EQ(TakeCargoMenuChoice(c.id), c.troop) << c.id;
}

}  // namespace view_commands_test_cases
