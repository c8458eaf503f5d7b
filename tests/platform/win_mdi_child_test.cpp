// MDI children placed by default as Windows places them, and a client that takes its children's
// styles as they come (no caption or frame of the layer's own for a child that draws its own).
#include "platform/win/mdi.h"
#include "tests/platform/win_test_util.h"

namespace win_mdi_child_test_cases {

using namespace win;

class MdiChildTest : public wintest::WinTest {
 protected:
  Hwnd Client(uint32_t extra) {
    if (!frame_) {
      frame_ = CreateWindowEx(0, "Probe", "frame", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                              nullptr, nullptr, nullptr);
    }
    ClientCreateStruct ccs{nullptr, 6100};
    return CreateWindowEx(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | extra, 0, 0,
                          800, 600, frame_, 6000, nullptr, &ccs);
  }
  static Rect InClient(Hwnd child, Hwnd client) {
    Rect r;
    GetWindowRect(child, &r);
    Point p{r.left, r.top};
    ScreenToClient(client, &p);
    return Rect{p.x, p.y, p.x + r.Width(), p.y + r.Height()};
  }
  Hwnd frame_ = nullptr;
};

TEST_F(MdiChildTest, ChildrenWithDefaultPlacesCascadeAtTheDefaultSize) {
  Hwnd client = Client(MDIS_ALLCHILDSTYLES);
  const int spacing = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1;
  const int stagger = 600 / (3 * spacing);
  for (int n = 0; n < stagger + 3; ++n) {
    Hwnd child = CreateMDIWindow("Probe", "child", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, client, nullptr, 0);
    ASSERT_NE(child, nullptr);
    const int at = spacing * (n % (stagger + 1));  // back to the corner after `stagger` steps
    EXPECT_EQ(InClient(child, client), (Rect{at, at, at + 800 - spacing * stagger, at + 450})) << n;
  }
  // A place or a size given is kept.
  Hwnd placed = CreateMDIWindow("Probe", "placed", WS_VISIBLE, 30, 40, CW_USEDEFAULT, CW_USEDEFAULT,
                                client, nullptr, 0);
  EXPECT_EQ(InClient(placed, client), (Rect{30, 40, 30 + 800 - spacing * stagger, 40 + 450}));
  Hwnd sized = CreateMDIWindow("Probe", "sized", WS_VISIBLE, 30, 40, 200, 100, client, nullptr, 0);
  EXPECT_EQ(InClient(sized, client), (Rect{30, 40, 230, 140}));
}

TEST_F(MdiChildTest, AClientTakingAllChildStylesAddsNoCaptionOrFrame) {
  Hwnd plain = Client(MDIS_ALLCHILDSTYLES);
  Hwnd own = CreateMDIWindow("Probe", "own frame", WS_VISIBLE, 0, 0, 300, 200, plain, nullptr, 0);
  Rect client;
  GetClientRect(own, &client);
  EXPECT_EQ(client, (Rect{0, 0, 300, 200}));
  EXPECT_EQ(GetWindowLong(own, GWL_STYLE) & WS_CAPTION, 0u);
  // Without it the layer gives the child the usual caption and sizing frame.
  Hwnd usual_client = Client(0);
  Hwnd usual = CreateMDIWindow("Probe", "usual", 0, 0, 0, 300, 200, usual_client, nullptr, 0);
  GetClientRect(usual, &client);
  EXPECT_LT(client.Height(), 200);
  EXPECT_EQ(static_cast<uint32_t>(GetWindowLong(usual, GWL_STYLE)) & WS_CAPTION,
            static_cast<uint32_t>(WS_CAPTION));
}

}  // namespace win_mdi_child_test_cases
