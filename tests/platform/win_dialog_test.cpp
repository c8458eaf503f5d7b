// Modal dialogs from the resource store and their controls, and what the tests see of them.
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "tests/platform/win_test_util.h"

namespace win_dialog_test_cases {

using namespace win;
using wintest::MakeTop;

// Runs modal dialogs with no player at hand. A test sets an idle script and then calls
// DialogBoxParam, which blocks until something ends the dialog; the script acts from inside that
// loop, answering true when it has given it work and false when it has none. The dialog procedures
// note what reaches them in the global g_seen, which SetUp clears and the tests read during and
// after the run. The script has to be in place before the blocking call, as nothing after that
// call runs until the dialog is gone.
constexpr int kEmptyBox = 535;
constexpr int kForm = 900;

// A global holds this because a dialog procedure is a plain function and can capture nothing. The
// dialog handle stays here after the window is destroyed, so a test can ask whether it still is
// one.
struct Seen {
  bool owner_disabled_inside = false;
  LParam init_param = 0;
  std::vector<int> commands;
  std::vector<DrawItemStruct> draws;
  Hwnd dialog = nullptr;
};
Seen g_seen;

// OK ends with 42 and Cancel with 7, so the result tells which command ended the dialog and cannot
// be taken for the -1 of a missing template. Answering 0 leaves a message to the default handling,
// which is how WM_CLOSE becomes Cancel.
intptr_t EndsOnCommand(Hwnd dlg, Msg m, WParam wp, LParam lp) {
  switch (m) {
    case WM_INITDIALOG:
      g_seen.dialog = dlg;
      g_seen.init_param = lp;
      // Noted during the run, since the owner is enabled again by the time DialogBoxParam returns.
      g_seen.owner_disabled_inside = !IsWindowEnabled(GetParent(dlg));
      return 1;
    case WM_COMMAND:
      g_seen.commands.push_back(LoWord(wp));
      if (LoWord(wp) == IDOK) EndDialog(dlg, 42);
      if (LoWord(wp) == IDCANCEL) EndDialog(dlg, 7);
      return 1;
    case WM_DRAWITEM:
      // Copied, because the structure belongs to the sender and is good only while the message is
      // handled.
      g_seen.draws.push_back(*reinterpret_cast<DrawItemStruct*>(lp));
      return 1;
    case WM_NCHITTEST:
      // The return value only says that the message was handled; the answer for the sender goes
      // through DWL_MSGRESULT.
      SetWindowLong(dlg, DWL_MSGRESULT, HTCAPTION);
      return 1;
    default:
      return 0;
  }
}

// Opens the empty box over itself on command 3; ends as EndsOnCommand does.
intptr_t OpensABoxOnCommand(Hwnd dlg, Msg m, WParam wp, LParam lp) {
  if (m == WM_COMMAND && LoWord(wp) == 3) {
    // A second modal loop runs inside this handler, so the outer dialog stays in its WM_COMMAND
    // until the box has ended. The box's answer is dropped here; only the log keeps it.
    DialogBoxParam(nullptr, kEmptyBox, dlg, EndsOnCommand, 0);
    return 1;
  }
  return EndsOnCommand(dlg, m, wp, lp);
}

class DialogTest : public wintest::WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    g_seen = Seen{};
    DialogTemplate empty;
    // There is no WS_VISIBLE here: the modal loop shows the box once its queue has run empty.
    empty.style = WS_POPUP;
    empty.cx = 100;
    empty.cy = 50;
    RegisterDialogTemplate(kEmptyBox, empty);
    DialogTemplate form;
    form.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER;
    form.caption = "form";
    form.cx = 200;
    form.cy = 120;
    // Ids 1 and 2 are IDOK and IDCANCEL, so a click on either button ends the form through
    // EndsOnCommand. Only button 1 is owner-drawn and asks for WM_DRAWITEM.
    form.items = {
        {"BUTTON", "", 1, BS_OWNERDRAW | WS_TABSTOP, 10, 10, 40, 20},
        {"BUTTON", "Cancel", 2, BS_PUSHBUTTON | WS_TABSTOP, 60, 10, 40, 20},
        {"BUTTON", "check", 10, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 40, 60, 12},
        {"EDIT", "", 11, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, 10, 60, 100, 14},
        {"LISTBOX", "", 12, LBS_NOTIFY | WS_BORDER, 120, 40, 60, 60},
        {"STATIC", "label", 13, SS_LEFT, 10, 80, 60, 10},
    };
    RegisterDialogTemplate(kForm, form);
    owner_ = MakeTop(0, 0, 400, 300);
    Pump();
  }
  Hwnd owner_ = nullptr;
};

TEST_F(DialogTest, ModalLoopAnswersTheEndDialogValueAndDisablesTheOwner) {
  int step = 0;
  headless::SetIdleScript([&] {
    // The script may be called again before the loop ends, and the OK must be posted only once.
    if (step++ > 0) return false;
    EXPECT_TRUE(IsWindowVisible(g_seen.dialog));  // shown when the queue ran empty
    EXPECT_FALSE(IsWindowEnabled(owner_));
    PostMessage(g_seen.dialog, WM_COMMAND, IDOK, 0);
    return true;
  });
  intptr_t r = DialogBoxParam(nullptr, kEmptyBox, owner_, EndsOnCommand, 1234);
  EXPECT_EQ(r, 42);
  EXPECT_EQ(g_seen.init_param, 1234);
  EXPECT_TRUE(g_seen.owner_disabled_inside);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_FALSE(IsWindow(g_seen.dialog));
  EXPECT_EQ(GetActiveWindow(), owner_);
}

TEST_F(DialogTest, EnterAndEscapeBecomeOkAndCancel) {
  struct Case {
    int key;
    intptr_t result;
  };
  // The empty box has no buttons, so the commands can come only from the dialog loop's own
  // handling of the two keys.
  for (Case c : {Case{VK_RETURN, 42}, Case{VK_ESCAPE, 7}}) {
    int step = 0;
    headless::SetIdleScript([&] {
      if (step++ > 0) return false;
      headless::PressKey(c.key);
      return true;
    });
    EXPECT_EQ(DialogBoxParam(nullptr, kEmptyBox, owner_, EndsOnCommand, 0), c.result);
  }
}

TEST_F(DialogTest, TheOwnerGetsNoClicksWhileTheDialogRuns) {
  int owner_clicks = 0;
  wintest::Handlers()[owner_] = [&](Hwnd, Msg m, WParam, LParam) -> std::optional<LResult> {
    if (m == WM_LBUTTONDOWN) ++owner_clicks;
    return std::nullopt;
  };
  int step = 0;
  headless::SetIdleScript([&] {
    // Click and Cancel go in separate idle steps. The click has been worked off before the Cancel
    // is posted, so a count of zero means it was refused and not that it was still waiting.
    switch (step++) {
      case 0:
        headless::Click(390, 290);
        return true;  // on the owner, away from the box
      case 1:
        PostMessage(g_seen.dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
      default:
        return false;
    }
  });
  EXPECT_EQ(DialogBoxParam(nullptr, kEmptyBox, owner_, EndsOnCommand, 0), 7);
  EXPECT_EQ(owner_clicks, 0);
}

TEST_F(DialogTest, OwnerDrawnButtonIsDrawnPressedAndClicksOnRelease) {
  int step = 0;
  Point at;
  headless::SetIdleScript([&] {
    Hwnd b = GetDlgItem(g_seen.dialog, 1);
    Rect r;
    GetWindowRect(b, &r);
    at = {r.left + 5, r.top + 5};
    // Press and release are separate steps, which gives the button time to draw itself pressed in
    // between.
    switch (step++) {
      case 0:
        headless::MouseDown(at.x, at.y);
        return true;
      case 1:
        EXPECT_TRUE(g_seen.commands.empty());  // nothing until the release
        headless::MouseUp(at.x, at.y);
        return true;
      default:
        return false;
    }
  });
  EXPECT_EQ(DialogBoxParam(nullptr, kForm, owner_, EndsOnCommand, 0), 42);
  EXPECT_EQ(g_seen.commands, (std::vector<int>{1}));
  bool pressed = false, entire = false;
  for (const DrawItemStruct& d : g_seen.draws) {
    EXPECT_EQ(d.CtlType, ODT_BUTTON);
    EXPECT_EQ(d.CtlID, 1u);
    // Both must hold in one draw: the state says the button is down, the action says the draw was
    // made for that change.
    if ((d.itemState & ODS_SELECTED) && d.itemAction == ODA_SELECT) pressed = true;
    if (d.itemAction == ODA_DRAWENTIRE) entire = true;
  }
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(entire);
}

TEST_F(DialogTest, ControlsKeepTheirValues) {
  int step = 0;
  headless::SetIdleScript([&] {
    Hwnd d = g_seen.dialog;
    // Counted before the work below, so that a further call of the script ends here instead of
    // starting the checks over.
    if (step++ > 0) return false;
    // A check box toggles on a click.
    Hwnd check = GetDlgItem(d, 10);
    Rect r;
    GetWindowRect(check, &r);
    headless::Click(r.left + 3, r.top + 3);
    headless::RunUntilIdle();
    EXPECT_EQ(IsDlgButtonChecked(d, 10), BST_CHECKED);
    CheckDlgButton(d, 10, BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d, 10), BST_UNCHECKED);
    // The edit line keeps to its byte limit and never splits a double-byte character.
    Hwnd edit = GetDlgItem(d, 11);
    // The typed text is 2 single bytes and 2 double-byte characters, 6 bytes in all. With a limit
    // of 4 the first pair still fits and the second is refused whole.
    SendMessage(edit, EM_LIMITTEXT, 4, 0);
    SetFocus(edit);
    headless::TypeText("ab\x82\xA0\x82\xA2");
    headless::RunUntilIdle();
    char text[32];
    GetDlgItemText(d, 11, text, sizeof text);
    EXPECT_STREQ(text, "ab\x82\xA0");
    // One Backspace takes both bytes of the character, 4 bytes down to 2.
    headless::PressKey(VK_BACK);
    headless::RunUntilIdle();
    GetDlgItemText(d, 11, text, sizeof text);
    EXPECT_STREQ(text, "ab");
    // A buffer of 2 holds one letter and the terminating zero.
    GetDlgItemText(d, 11, text, 2);
    EXPECT_STREQ(text, "a");
    // A list box: strings, selection, texts.
    Hwnd list = GetDlgItem(d, 12);
    EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>("one")), 0);
    EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>("two")), 1);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    GetWindowRect(list, &r);
    // With rows 16 pixels high this lands 5 pixels into the second row, index 1.
    headless::Click(r.left + 5, r.top + 16 + 5);
    headless::RunUntilIdle();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    char item[8];
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 1, reinterpret_cast<LParam>(item)), 3);
    EXPECT_STREQ(item, "two");
    SetDlgItemInt(d, 11, -25, true);
    bool ok = false;
    EXPECT_EQ(GetDlgItemInt(d, 11, &ok, true), -25);
    EXPECT_TRUE(ok);
    PostMessage(d, WM_CLOSE, 0, 0);  // the default close is Cancel
    return true;
  });
  EXPECT_EQ(DialogBoxParam(nullptr, kForm, owner_, EndsOnCommand, 0), 7);
  // Searched for, not compared as a whole, because the Cancel is in the record as well. LBS_NOTIFY
  // makes the list report the selection.
  EXPECT_NE(std::find(g_seen.commands.begin(), g_seen.commands.end(), 12), g_seen.commands.end());
}

TEST_F(DialogTest, DialogProcedureAnswersThroughMsgResult) {
  Hwnd d = CreateDialogParam(nullptr, kForm, owner_, EndsOnCommand, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(SendMessage(d, WM_NCHITTEST, 0, MakeLParam(5, 5)), HTCAPTION);
  // A dialog made without a modal loop has to be destroyed by its maker.
  DestroyWindow(d);
}

TEST_F(DialogTest, AMissingTemplateAnswersMinusOne) {
  EXPECT_EQ(DialogBoxParam(nullptr, 4711, owner_, EndsOnCommand, 0), -1);
  EXPECT_TRUE(IsWindowEnabled(owner_));
}

// A box opened over a dialog: both are up, outermost first, while the box runs; the log has each
// run with its answer, and a dialog whose entry was cleared while it ran leaves the entries made
// after the clear as they are when it ends.
TEST_F(DialogTest, TheDialogsUpAreKnownOutermostFirstAndTheLogKeepsEachAnswer) {
  int step = 0;
  headless::SetIdleScript([&] {
    const std::vector<DialogCall> open = OpenDialogs();
    switch (step++) {
      case 0:
        EXPECT_EQ(open.size(), 1u);
        // A failed EXPECT does not stop the script, so the size is tested again before indexing.
        if (open.size() != 1) return false;
        EXPECT_EQ(open[0].proc, OpensABoxOnCommand);
        EXPECT_EQ(open[0].template_id, kForm);
        EXPECT_EQ(open[0].title, "form");
        EXPECT_TRUE(IsWindowVisible(open[0].dialog));
        EXPECT_EQ(DialogLog().size(), 1u);
        // The form's entry goes while the form still runs, and the box then takes the first place
        // in the log. When the form ends with 42, it must not write that over the box's 7.
        ClearDialogLog();
        PostMessage(open[0].dialog, WM_COMMAND, 3, 0);
        return true;
      case 1:
        EXPECT_EQ(open.size(), 2u);
        if (open.size() != 2) return false;
        EXPECT_EQ(open[0].proc, OpensABoxOnCommand);
        EXPECT_EQ(open[1].proc, EndsOnCommand);
        EXPECT_EQ(open[1].owner, open[0].dialog);
        EXPECT_EQ(DialogLog().size(), 1u) << "the box, logged after the clear";
        PostMessage(open[1].dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
      case 2:
        EXPECT_EQ(open.size(), 1u);
        if (open.empty()) return false;
        PostMessage(open[0].dialog, WM_COMMAND, IDOK, 0);
        return true;
      default:
        return false;
    }
  });
  EXPECT_EQ(DialogBoxParam(nullptr, kForm, owner_, OpensABoxOnCommand, 9), 42);
  EXPECT_EQ(step, 3);
  EXPECT_TRUE(OpenDialogs().empty());
  ASSERT_EQ(DialogLog().size(), 1u);
  EXPECT_EQ(DialogLog()[0].proc, EndsOnCommand);
  EXPECT_EQ(DialogLog()[0].template_id, kEmptyBox);
  EXPECT_FALSE(DialogLog()[0].open);
  EXPECT_EQ(DialogLog()[0].result, 7) << "the box's own answer, not the dialog's";
}

// A play that keeps no logs, as a player's game keeps none, still knows which dialogs are up.
TEST_F(DialogTest, WithoutTheLogsTheDialogsUpAreStillKnown) {
  KeepCallLogs(false);
  Hwnd seen = nullptr;
  headless::SetIdleScript([&] {
    const std::vector<DialogCall> open = OpenDialogs();
    // The handle also serves as the mark that the OK was posted.
    if (open.size() != 1 || seen != nullptr) return false;
    seen = open[0].dialog;
    PostMessage(seen, WM_COMMAND, IDOK, 0);
    return true;
  });
  EXPECT_EQ(DialogBoxParam(nullptr, kEmptyBox, owner_, EndsOnCommand, 0), 42);
  EXPECT_EQ(DialogBoxParam(nullptr, 4711, owner_, EndsOnCommand, 0), -1);
  // The setting is global, so it is put back for the tests that follow.
  KeepCallLogs(true);
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(seen, g_seen.dialog);
  EXPECT_TRUE(DialogLog().empty());
  EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogTest, AModalLoopWithNothingToDoStopsLoudly) {
  // The statement runs in a child process and its error output must match the text. No idle script
  // is set, so nothing could ever end the dialog.
  EXPECT_DEATH(DialogBoxParam(nullptr, kEmptyBox, owner_, EndsOnCommand, 0), "can never come");
}

}  // namespace win_dialog_test_cases
