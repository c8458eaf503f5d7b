// What the boxes ask of the window system, each checked on its own so that a gap in the layer
// fails here loudly: owner-drawn buttons, the dialog keys, DrawText into 8-bit pictures, the
// edit line's colours from its parent, GetWindowText's cut, and the input method's composition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "box_world.h"
#include "media/dib_picture.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"
#include "resources/game_colors.h"

namespace box_test {
namespace platform_needs_test_cases {

// Builds a small dialog with one edit line and one owner-drawn button on the headless window
// layer, drives it with focus changes, clicks, keys and text, and checks what comes back. Messages
// reach a plain dialog procedure, which notes them in one global record; the fixture resets that
// record before the dialog exists, and the tests read it afterwards. What ends up on screen is
// judged by counting pixels of two known colours in a picture of the desktop. Posted work such as
// painting needs RunUntilIdle before it can be checked, and steps for a modal dialog are queued
// before the call that opens it.
constexpr int kEditId = 100;
constexpr int kButtonId = 2;
constexpr gdi::ColorRef kField = gdi::Rgb(27, 42, 12);
constexpr gdi::ColorRef kInk = gdi::Rgb(192, 220, 192);

// Draw requests are kept as copies, because the structure behind the message's pointer belongs to
// the sender and need not outlive the message.
struct Recorded {
  std::vector<win::DrawItemStruct> draws;
  std::vector<int> commands;
  gdi::Hbrush field = nullptr;
  // Set when a dialog starts up. The modal test needs it, since DialogBoxIndirectParam gives no
  // handle to its caller.
  win::Hwnd last_dialog = nullptr;
};
Recorded g_recorded;

// 1 means handled and 0 leaves the message to the dialog's default handling. WM_CTLCOLOREDIT
// differs: its result is the brush handle itself, so a plain 1 there would be taken for a brush.
intptr_t RecordingDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      g_recorded.last_dialog = dialog;
      return 1;
    case win::WM_DRAWITEM:
      g_recorded.draws.push_back(*reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_COMMAND:
      // The high word holds the notification and the low word the control id. Enter and Escape
      // arrive with the same high word as a click, so IDOK and IDCANCEL are recorded too, while
      // the edit line's own notifications are dropped.
      if (win::HiWord(wp) == win::BN_CLICKED) g_recorded.commands.push_back(win::LoWord(wp));
      return 1;
    case win::WM_CTLCOLOREDIT: {
      gdi::Hdc dc = reinterpret_cast<gdi::Hdc>(wp);
      gdi::SetBkMode(dc, gdi::TRANSPARENT);
      gdi::SetTextColor(dc, kInk);
      return reinterpret_cast<intptr_t>(g_recorded.field);
    }
    default:
      return 0;
  }
}

class PlatformNeedsTest : public BoxWorld {
 protected:
  void SetUp() override {
    BoxWorld::SetUp();
    g_recorded = Recorded{};
    // The brush must exist before the dialog is created, because the edit line's first paint
    // already asks for it.
    g_recorded.field = gdi::CreateSolidBrush(kField);
    template_.style = win::WS_POPUP | win::WS_VISIBLE;
    template_.cx = 200;
    template_.cy = 80;
    template_.items.push_back({"EDIT", "", kEditId, 0, 10, 10, 120, 14});
    template_.items.push_back({"BUTTON", "", kButtonId, win::BS_OWNERDRAW, 10, 40, 40, 20});
    dialog_ = win::CreateDialogIndirectParam(nullptr, template_, host_, RecordingDialogProc, 0);
    ASSERT_NE(dialog_, nullptr);
    // Delivers the first paint, so the button's opening draw request is recorded before a test
    // body starts.
    win::headless::RunUntilIdle();
  }
  void TearDown() override {
    // Null when creation failed or when a test destroyed the dialog itself. The dialog goes before
    // the brush it paints with.
    if (dialog_ != nullptr) win::DestroyWindow(dialog_);
    gdi::DeleteObject(g_recorded.field);
    BoxWorld::TearDown();
  }
  win::Hwnd Edit() const { return win::GetDlgItem(dialog_, kEditId); }
  win::Hwnd Button() const { return win::GetDlgItem(dialog_, kButtonId); }
  // Packs each request from index `from` on as action plus state shifted by 8 bits. A select with
  // selected and focus, 2 and 0x11 in Win32, becomes 0x1102. Draw packs the expected values the
  // same way, so the two must change together.
  static std::vector<uint32_t> ActionsSince(size_t from) {
    std::vector<uint32_t> out;
    for (size_t i = from; i < g_recorded.draws.size(); ++i)
      out.push_back(g_recorded.draws[i].itemAction | (g_recorded.draws[i].itemState << 8));
    return out;
  }

  win::DialogTemplate template_;
  win::Hwnd dialog_ = nullptr;
};

constexpr uint32_t Draw(uint32_t action, uint32_t state) { return action | (state << 8); }

TEST_F(PlatformNeedsTest, OwnerDrawnButtonsAskTheirDialogToDrawEachChange) {
  ASSERT_FALSE(g_recorded.draws.empty());
  const win::DrawItemStruct& first = g_recorded.draws.front();
  EXPECT_EQ(first.CtlType, win::ODT_BUTTON);
  EXPECT_EQ(first.CtlID, static_cast<uint32_t>(kButtonId));
  EXPECT_EQ(first.hwndItem, Button());
  EXPECT_NE(first.hDC, nullptr);
  win::Rect client;
  win::GetClientRect(Button(), &client);
  EXPECT_EQ(first.rcItem, client);

  struct Change {
    const char* name;
    std::function<void()> act;
    std::vector<uint32_t> draws;
  };
  const win::Rect r = DesktopRectOf(Button());
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  // Focus starts on the edit line, so the first change in the table is a real gain for the button.
  // The changes run in order, each from the state the one before left.
  win::SetFocus(Edit());
  win::headless::RunUntilIdle();
  const Change changes[] = {
      {"focus gained", [this] { win::SetFocus(Button()); }, {Draw(win::ODA_FOCUS, win::ODS_FOCUS)}},
      {"pressed",
       [x, y] { win::headless::MouseDown(x, y); },
       {Draw(win::ODA_SELECT, win::ODS_SELECTED | win::ODS_FOCUS)}},
      {"released",
       [x, y] { win::headless::MouseUp(x, y); },
       {Draw(win::ODA_SELECT, win::ODS_FOCUS), Draw(win::ODA_DRAWENTIRE, win::ODS_FOCUS)}},
      {"focus lost", [this] { win::SetFocus(Edit()); }, {Draw(win::ODA_FOCUS, 0)}},
      {"repainted",
       [this] { win::InvalidateRect(Button(), nullptr, false); },
       {Draw(win::ODA_DRAWENTIRE, 0)}},
  };
  for (const Change& c : changes) {
    const size_t before = g_recorded.draws.size();
    c.act();
    win::headless::RunUntilIdle();
    EXPECT_EQ(ActionsSince(before), c.draws) << c.name;
  }
  // The press and release together make one click; the focus changes and the repaint add no
  // command.
  EXPECT_EQ(g_recorded.commands, (std::vector<int>{kButtonId}));
}

TEST_F(PlatformNeedsTest, EnterIsOkAndEscapeIsCancelAndEnterOnAFocusedButtonIsThatButton) {
  // The keys of a modal dialog, as the boxes run.
  win::DestroyWindow(dialog_);
  dialog_ = nullptr;
  // The handle is looked up when a step runs, as the modal dialog does not exist yet when the
  // steps are queued.
  auto control = [](int id) { return win::GetDlgItem(g_recorded.last_dialog, id); };
  Then([control] {
    win::SetFocus(control(kEditId));
    win::headless::PressKey(win::VK_RETURN);
    win::headless::PressKey(win::VK_ESCAPE);
  });
  Then([control] {
    win::SetFocus(control(kButtonId));
    win::headless::PressKey(win::VK_RETURN);
  });
  Then([] { win::EndDialog(g_recorded.last_dialog, 7); });
  EXPECT_EQ(win::DialogBoxIndirectParam(nullptr, template_, host_, RecordingDialogProc, 0), 7);
  EXPECT_EQ(g_recorded.commands, (std::vector<int>{win::IDOK, win::IDCANCEL, kButtonId}));
}

TEST_F(PlatformNeedsTest, DrawTextWritesLeftTopOrCentredTextIntoAnEightBitPicture) {
  struct FormatCase {
    const char* name;
    uint32_t format;
    bool centred;
  };
  for (const FormatCase& c :
       {FormatCase{"format 0", 0, false}, FormatCase{"DT_CENTER", gdi::DT_CENTER, true}}) {
    // A fresh picture for each format, so ink from the first case cannot widen the bounds measured
    // in the second.
    DibPicture picture(host_, 200, 40, DesignedGameColors());
    ASSERT_NE(picture.GetBitmap(), nullptr);
    {
      gdi::MemoryDc memory(nullptr);
      gdi::Selection picked(memory.get(), picture.GetBitmap());
      gdi::LogFont lf;
      lf.height = 15;
      lf.weight = gdi::FW_BOLD;
      gdi::Object font(gdi::CreateFontIndirect(lf));
      gdi::Selection font_picked(memory.get(), font.get());
      gdi::SetBkMode(memory.get(), gdi::TRANSPARENT);
      gdi::SetTextColor(memory.get(), kInk);
      win::Rect box{20, 10, 180, 25};
      gdi::DrawText(memory.get(), "OKOK", -1, &box, c.format);
    }
    // The bounds start outside the 200 x 40 picture, so the first inked pixel replaces all of
    // them.
    int left = 200, right = -1, top = 40, ink = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x) {
        const uint32_t color = picture.GetPixelColor(x, y) & 0xFFFFFF;
        if (color == 0) continue;
        ASSERT_EQ(color, kInk) << c.name << " at " << x << ", " << y;
        ++ink;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
      }
    ASSERT_GT(ink, 0) << c.name;
    EXPECT_GE(top, 10) << c.name;
    EXPECT_LE(top, 14) << c.name;
    if (c.centred) {
      // The box runs from 20 to 180, so its middle is 100. Ink from column 82 to 117 gives (82 +
      // 117 + 1) / 2 = 100.
      EXPECT_NEAR((left + right + 1) / 2, 100, 2) << c.name;
    } else {
      EXPECT_GE(left, 20) << c.name;
      EXPECT_LE(left, 22) << c.name;
    }
  }
}

TEST_F(PlatformNeedsTest, TheEditLineTakesItsFieldBrushAndTextColourFromItsDialog) {
  win::SetWindowText(Edit(), "WWWW");
  // Moves the focus away so that no caret stands among the counted pixels.
  win::SetFocus(Button());
  win::headless::RunUntilIdle();
  const gdi::Surface shot = Shot();
  const gdi::Rect field = DesktopRectOf(Edit());
  const int area = (field.right - field.left) * (field.bottom - field.top);
  const int ground = golden::CountInk(shot, field, kField);
  const int ink = golden::CountInk(shot, field, kInk);
  EXPECT_GT(ink, 20);
  // Transparent: nothing but the field and the ink, no text background of its own.
  EXPECT_EQ(ground + ink, area);
}

TEST_F(PlatformNeedsTest, GetWindowTextCutsAtACharacterBoundary) {
  win::SetWindowText(Edit(), "ab軍c");
  struct CutCase {
    int room;
    const char* text;
  };
  // The kanji takes two bytes and the room includes the terminator. Room 4 leaves three bytes,
  // which would split the kanji, so only "ab" is copied; room 5 holds 2 + 2 + 1.
  for (const CutCase& c : {CutCase{3, "ab"}, CutCase{4, "ab"}, CutCase{5, "ab軍"},
                           CutCase{6, "ab軍c"}, CutCase{1, ""}}) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    const int n = win::GetWindowText(Edit(), buffer, c.room);
    EXPECT_STREQ(buffer, c.text) << c.room;
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.text))) << c.room;
  }
}

TEST_F(PlatformNeedsTest, TheCompositionShowsAtTheCaretUntilItIsCommitted) {
  win::SetWindowText(Edit(), "第");
  win::SetFocus(Edit());
  win::headless::RunUntilIdle();
  const gdi::Rect field = DesktopRectOf(Edit());
  // Ink of the committed character alone, the base that the composition's extra ink is measured
  // against.
  const int plain = golden::CountInk(Shot(), field, kInk);
  win::input::Composition("ななぐん");
  win::headless::RunUntilIdle();
  EXPECT_EQ(win::GetImeComposition(), "ななぐん");
  EXPECT_GT(golden::CountInk(Shot(), field, kInk), plain + 40);
  EXPECT_EQ(win::GetWindowTextString(Edit()), "第");
  win::input::Text("七軍");
  win::input::Composition("");
  win::headless::RunUntilIdle();
  EXPECT_EQ(win::GetImeComposition(), "");
  EXPECT_EQ(win::GetWindowTextString(Edit()), "第七軍");
}

}  // namespace platform_needs_test_cases
}  // namespace box_test
