// The owners of drawing objects and DCs give back what they hold when they go, and the layer's
// counts of live objects and DCs show it.
#include "platform/gdi/gdi_owned.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"

namespace gdi_owned_test_cases {

// Each test takes the live counts as a baseline and checks differences from it, so handles that
// already exist do not upset the result. The owners sit in inner blocks, because their destructors
// must have run before the counts are read again. NewBrush gives them a fresh object that is not a
// stock one, so each call raises the object count by one until that brush is deleted.
gdi::Hgdiobj NewBrush() { return gdi::CreateSolidBrush(gdi::Rgb(1, 2, 3)); }

TEST(GdiOwnedTest, CountsLeaveStockObjectsOutAndFollowCreationAndDeletion) {
  const int objects = gdi::CountLiveObjects();
  const int dcs = gdi::CountLiveDcs();
  gdi::GetStockObject(gdi::GRAY_BRUSH);
  EXPECT_EQ(gdi::CountLiveObjects(), objects);
  gdi::Hgdiobj brush = NewBrush();
  gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
  EXPECT_EQ(gdi::CountLiveObjects(), objects + 1);
  EXPECT_EQ(gdi::CountLiveDcs(), dcs + 1);
  gdi::DeleteObject(brush);
  gdi::DeleteDC(dc);
  EXPECT_EQ(gdi::CountLiveObjects(), objects);
  EXPECT_EQ(gdi::CountLiveDcs(), dcs);
}

TEST(GdiOwnedTest, ObjectDeletesWhatItHoldsWhenItGoesOrTakesAnother) {
  const int objects = gdi::CountLiveObjects();
  gdi::Hgdiobj kept = nullptr;
  {
    gdi::Object first(NewBrush());
    gdi::Object second(NewBrush());
    EXPECT_EQ(gdi::CountLiveObjects(), objects + 2);
    // The argument is made before Reset runs, so three brushes live for a moment before the count
    // returns to two above the baseline.
    first.Reset(NewBrush());  // the old brush goes
    EXPECT_EQ(gdi::CountLiveObjects(), objects + 2);
    // Two brushes become one: the target's own is deleted and the source's changes hands, leaving
    // the source empty with nothing to delete later.
    first = std::move(second);  // so does the one it held
    EXPECT_EQ(gdi::CountLiveObjects(), objects + 1);
    EXPECT_FALSE(second);
    gdi::Object given(NewBrush());
    // After Release the owner is empty, so the end of the block deletes only the brush in the
    // first owner and the count ends one above the baseline.
    kept = given.Release();
  }
  // The released brush is the caller's; every other one is gone.
  EXPECT_EQ(gdi::CountLiveObjects(), objects + 1);
  EXPECT_EQ(gdi::GetObjectType(kept), gdi::OBJ_BRUSH);
  gdi::DeleteObject(kept);
  EXPECT_EQ(gdi::CountLiveObjects(), objects);
}

TEST(GdiOwnedTest, SelectionPutsThePreviousObjectBackSoTheObjectCanGo) {
  const int objects = gdi::CountLiveObjects();
  const int dcs = gdi::CountLiveDcs();
  {
    gdi::MemoryDc dc(nullptr);
    ASSERT_TRUE(dc);
    EXPECT_EQ(gdi::CountLiveDcs(), dcs + 1);
    gdi::Hgdiobj before = gdi::GetCurrentObject(dc.get(), gdi::OBJ_BRUSH);
    // Declared after the DC, the brush is destroyed before it, so the DC's own end would come too
    // late to free the brush from selection; the inner Selection has to end first.
    gdi::Object brush(NewBrush());
    {
      gdi::Selection selected(dc.get(), brush.get());
      EXPECT_EQ(gdi::GetCurrentObject(dc.get(), gdi::OBJ_BRUSH), brush.get());
    }
    EXPECT_EQ(gdi::GetCurrentObject(dc.get(), gdi::OBJ_BRUSH), before);
  }
  // A brush still selected could not have been deleted.
  EXPECT_EQ(gdi::CountLiveObjects(), objects);
  EXPECT_EQ(gdi::CountLiveDcs(), dcs);
}

win::LResult PlainProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(h, m, wp, lp);
}

TEST(GdiOwnedTest, WindowDcGoesBackToTheWindowSystem) {
  win::WndClass wc;
  wc.lpfnWndProc = PlainProc;
  wc.lpszClassName = "OwnedTestWindow";
  ASSERT_NE(win::RegisterClass(wc), 0);
  win::Hwnd w = win::CreateWindow("OwnedTestWindow", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 20,
                                  20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  // Taken once the window exists, so a DC that creating it might leave alive is not counted
  // against the owner.
  const int dcs = gdi::CountLiveDcs();
  {
    // The block ends before DestroyWindow, so the DC is given back while its window still exists.
    win::WindowDc dc(w);
    ASSERT_TRUE(dc);
    EXPECT_EQ(gdi::CountLiveDcs(), dcs + 1);
  }
  EXPECT_EQ(gdi::CountLiveDcs(), dcs);
  win::DestroyWindow(w);
}

}  // namespace gdi_owned_test_cases
