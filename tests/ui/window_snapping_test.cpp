// Window snapping: a moved window's left and top edges are pulled onto the MDI client's edges and
// onto the right and bottom edges of the visible neighbours within 8 pixels.
#include <gtest/gtest.h>

#include "box_world.h"
#include "core/options.h"
#include "core/window_registry.h"
#include "platform/win/mdi.h"
#include "ui/window_snapping.h"

namespace box_test {
namespace window_snapping_test_cases {

class SnappingTest : public BoxWorld {
 protected:
  void SetUp() override {
    BoxWorld::SetUp();
    Options().SetDockIngWnd(1);
    win::ClientCreateStruct ccs;
    client_ = win::CreateWindow("MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE, 50, 30, 900, 700,
                                host_, 1, nullptr, &ccs);
    SetMdiClient(client_);
    moved_ = Child(400, 300, 50, 40);
  }
  win::Hwnd Child(int x, int y, int w, int h) const {
    return win::CreateWindow("BoxTestHost", "", win::WS_CHILD | win::WS_VISIBLE, x, y, w, h,
                             client_, 0, nullptr, nullptr);
  }
  // The moved window's place in MDI-client coordinates after a snap from (x, y).
  win::Point SnapFrom(int x, int y) {
    win::SetWindowPos(moved_, win::HWND_TOP, x, y, 0, 0, win::SWP_NOSIZE);
    SnapWindowToNeighbours(moved_, win::MakeLParam(x, y));
    return Place();
  }
  win::Point Place() const {
    win::Rect r;
    win::GetWindowRect(moved_, &r);
    win::Point p{r.left, r.top};
    win::ScreenToClient(client_, &p);
    return p;
  }
  win::Hwnd client_ = nullptr;
  win::Hwnd moved_ = nullptr;
};

struct SnapCase {
  int x, y;
  win::Point want;
};

TEST_F(SnappingTest, TheClientEdgesPullWithinEightPixels) {
  for (const SnapCase& c :
       {SnapCase{7, 100, {0, 100}}, SnapCase{-7, 100, {0, 100}}, SnapCase{8, 100, {8, 100}},
        SnapCase{-8, 100, {-8, 100}}, SnapCase{100, 7, {100, 0}}, SnapCase{3, -5, {0, 0}},
        SnapCase{150, 120, {150, 120}}}) {
    const win::Point p = SnapFrom(c.x, c.y);
    EXPECT_EQ(p.x, c.want.x) << "from " << c.x << ", " << c.y;
    EXPECT_EQ(p.y, c.want.y) << "from " << c.x << ", " << c.y;
  }
}

TEST_F(SnappingTest, NothingMovesWithTheOptionOffOrAtTheOrigin) {
  Options().SetDockIngWnd(0);
  EXPECT_EQ(SnapFrom(5, 5), (win::Point{5, 5}));
  Options().SetDockIngWnd(1);
  win::SetWindowPos(moved_, win::HWND_TOP, 3, 4, 0, 0, win::SWP_NOSIZE);
  SnapWindowToNeighbours(moved_, win::MakeLParam(0, 0));
  EXPECT_EQ(Place(), (win::Point{3, 4}));
}

TEST_F(SnappingTest, ANeighboursRightEdgePullsFromEightBeforeToSevenPast) {
  const win::Hwnd troop = Child(200, 400, 100, 50);  // right edge 300, bottom 450
  SetTroopWindow(troop);
  for (const SnapCase& c : {SnapCase{292, 100, {300, 100}}, SnapCase{307, 100, {300, 100}},
                            SnapCase{291, 100, {291, 100}}, SnapCase{308, 100, {308, 100}},
                            SnapCase{300, 449, {300, 450}}, SnapCase{300, 458, {300, 458}}}) {
    const win::Point p = SnapFrom(c.x, c.y);
    EXPECT_EQ(p.x, c.want.x) << "from " << c.x << ", " << c.y;
    EXPECT_EQ(p.y, c.want.y) << "from " << c.x << ", "
                             << c.y;  // an axis that does not snap: as reported
  }
}

TEST_F(SnappingTest, TheFirstNeighbourInOrderWinsAndHiddenOnesOrTheWindowItselfNever) {
  const win::Hwnd comment = Child(500, 100, 100, 100);  // bottom 200
  const win::Hwnd hq = Child(700, 105, 100, 100);       // bottom 205
  SetCommentWindow(comment);
  SetHqWindow(hq);
  EXPECT_EQ(SnapFrom(150, 203), (win::Point{150, 200}));
  win::ShowWindow(comment, win::SW_HIDE);
  EXPECT_EQ(SnapFrom(150, 203), (win::Point{150, 205}));
  // The moved window as a neighbour of its own: its edges never pull it.
  win::ShowWindow(hq, win::SW_HIDE);
  const win::Hwnd small = Child(0, 0, 6, 6);
  SetMapViewWindow(small);
  win::SetWindowPos(small, win::HWND_TOP, 455, 343, 0, 0, win::SWP_NOSIZE);
  SnapWindowToNeighbours(small, win::MakeLParam(455, 343));  // its own right edge is 461
  win::Rect r;
  win::GetWindowRect(small, &r);
  win::Point p{r.left, r.top};
  win::ScreenToClient(client_, &p);
  EXPECT_EQ(p, (win::Point{455, 343}));
}

TEST_F(SnappingTest, EdgesLeftOfOrAboveTheClientCountAsItsEdgeUnlessBothAre) {
  const win::Hwnd land = Child(-50, 100, 48, 100);  // right edge -2, bottom 200
  SetLandFormWindow(land);
  EXPECT_EQ(SnapFrom(-8, 150), (win::Point{0, 150}));  // the right edge taken as 0
  win::MoveWindow(land, -50, -50, 48, 47, false);      // right -2, bottom -3: no part
  EXPECT_EQ(SnapFrom(-8, 150), (win::Point{-8, 150}));
}

TEST_F(SnappingTest, TheClientEdgeComesBeforeEveryNeighbour) {
  const win::Hwnd comment = Child(-100, 0, 103, 50);  // right edge 3
  SetCommentWindow(comment);
  EXPECT_EQ(SnapFrom(5, 100), (win::Point{0, 100}));
  EXPECT_EQ(SnapFrom(10, 100), (win::Point{3, 100}));
}

// A window with a caption reports its client area's corner, which lies below its outer one: the
// axis that did not snap keeps the window where it is, so its own WM_MOVE handling does not push
// it down by the caption and snap again for ever.
win::LResult SnapsOnMove(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == win::WM_MOVE) SnapWindowToNeighbours(hwnd, lp);
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

TEST_F(SnappingTest, AFramedWindowAtTheLeftEdgeStaysWhereItIsOnItsOwnMoves) {
  win::WndClass wc;
  wc.lpfnWndProc = SnapsOnMove;
  wc.lpszClassName = "SnapsOnMove";
  ASSERT_NE(win::RegisterClass(wc), 0);
  win::Hwnd framed =
      win::CreateWindow("SnapsOnMove", "", win::WS_CHILD | win::WS_VISIBLE | win::WS_CAPTION, 0,
                        200, 120, 90, client_, 0, nullptr, nullptr);
  ASSERT_NE(framed, nullptr);
  win::SetWindowPos(framed, win::HWND_TOP, 3, 200, 0, 0, win::SWP_NOSIZE);
  win::Rect r;
  win::GetWindowRect(framed, &r);
  win::Point p{r.left, r.top};
  win::ScreenToClient(client_, &p);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 200);
}

}  // namespace window_snapping_test_cases
}  // namespace box_test
