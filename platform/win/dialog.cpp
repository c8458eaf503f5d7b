// Dialogs: creation from templates, the dialog procedure's default, the modal loop and the
// dialog keys.
#include "platform/win/dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/window_state.h"

namespace win {
namespace detail {
namespace {

// Builds dialog windows from templates, routes their messages through a caller's procedure, and
// runs modal ones in a nested message loop. CreateDialogIndirectParam leaves the procedure in this
// variable just before creating the window, and DefDlgProc moves it into the window at
// WM_NCCREATE, because messages arrive before the creating call has returned a handle. A modal run
// ends through a flag: EndDialog stores the result and sets dlg_ended, and RunModal sees it, reads
// the result and only then destroys the window. IsDialogMessage sits between the loop and ordinary
// dispatch and turns Enter, Escape and Tab into commands and focus changes.
DlgProc g_pending_dlg_proc = nullptr;

intptr_t RunModal(Hinstance instance, const DialogTemplate& t, int template_id, Hwnd owner,
                  DlgProc proc, LParam param);

// For these messages the dialog procedure's return value is itself the answer, such as the brush
// for a WM_CTLCOLOR message. For others a nonzero return only means "handled", and the answer is
// read from dlg_result.
bool IsSpecialDialogResult(Msg m) {
  return m == WM_INITDIALOG || (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC) ||
         m == 0x0039 /* WM_COMPAREITEM */ || m == 0x002E /* WM_VKEYTOITEM */ ||
         m == 0x002F /* WM_CHARTOITEM */ || m == 0x0037 /* WM_QUERYDRAGICON */;
}

// Looks in two passes over the direct children: first for a usable control with WS_TABSTOP, then
// for any usable control that is not a STATIC. Null when neither pass finds one.
Hwnd FirstTabStop(Window* dlg) {
  for (Hwnd c : dlg->children) {
    Window* cw = Find(c);
    if (cw->visible() && cw->enabled && (cw->style & WS_TABSTOP)) return c;
  }
  for (Hwnd c : dlg->children) {
    Window* cw = Find(c);
    if (cw->visible() && cw->enabled && !HasWindowClass(cw, "STATIC")) return c;
  }
  return nullptr;
}

gdi::Hfont DialogFont(const DialogTemplate& t) {
  // Made once and shared by all dialogs that name no face and use 9 points. It also stands in when
  // another font cannot be made.
  static gdi::Hfont standard = [] {
    gdi::LogFont lf;
    lf.height = -12;
    return gdi::CreateFontIndirect(lf);
  }();
  if (t.font_face.empty() && t.font_points == 9) return standard;
  gdi::LogFont lf;
  // Points become pixels at 96 dpi, in whole numbers: 9 points give 12 and 10 points give 960 / 72
  // = 13. The minus sign asks for character height rather than cell height.
  lf.height = -(t.font_points * 96 / 72);
  gdi::SetFaceName(lf, t.font_face);
  gdi::Hfont f = gdi::CreateFontIndirect(lf);
  return f ? f : standard;
}

}  // namespace

LResult DefDlgProc(Hwnd hwnd, Msg message, WParam wp, LParam lp) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (message == WM_NCCREATE) {
    w->is_dialog = true;
    w->dlg_proc = g_pending_dlg_proc;
    // Cleared as soon as it is taken, so that a dialog created from inside this procedure cannot
    // pick up the wrong one.
    g_pending_dlg_proc = nullptr;
  }
  if (w->dlg_proc) {
    intptr_t r = w->dlg_proc(hwnd, message, wp, lp);
    if (r) {
      if (IsSpecialDialogResult(message)) return r;
      // The procedure may have destroyed the dialog, so w has to be looked up again before
      // dlg_result is read; the same holds for the default handling below.
      w = Find(hwnd);
      return w ? w->dlg_result : 0;
    }
    if (!(w = Find(hwnd))) return 0;
  }
  switch (message) {
    case WM_INITDIALOG:
      return 0;
    case WM_CLOSE:
      // Closing is only a request: it is posted as a press of Cancel, and the dialog procedure
      // decides whether the dialog ends.
      PostMessage(hwnd, WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED),
                  reinterpret_cast<LParam>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case WM_ACTIVATE:
      if (LoWord(wp) != WA_INACTIVE) {
        Hwnd f = w->last_focus;
        if (!(f && IsChild(hwnd, f))) f = FirstTabStop(w);
        SetFocus(f ? f : hwnd);
      }
      return 0;
    case WM_SETFOCUS: {
      Hwnd f = w->last_focus;
      // A dialog hands the focus on to a control and keeps it only when no control can take it.
      if (!(f && IsChild(hwnd, f))) f = FirstTabStop(w);
      if (f) SetFocus(f);
      return 0;
    }
    case DM_GETDEFID:
      // The id is in the low word and the DC_HASDEFID mark in the high word, so callers must cut
      // the id out, as IsDialogMessage does with LoWord.
      return MakeLParam(w->dlg_default_id, static_cast<int>(DC_HASDEFID));
    case DM_SETDEFID:
      w->dlg_default_id = static_cast<int>(wp);
      return 1;
    case WM_COMMAND:
    case WM_NCDESTROY:
      return 0;
    default:
      return DefWindowProc(hwnd, message, wp, lp);
  }
}

}  // namespace detail

using namespace detail;

Hwnd CreateDialogIndirectParam(Hinstance instance, const DialogTemplate& t, Hwnd owner,
                               DlgProc proc, LParam param) {
  // A WS_CHILD template makes a panel inside `owner`, placed in its client coordinates.
  bool child = (t.style & WS_CHILD) && owner;
  // The window is always created hidden, whatever the template says, and shown at the end once its
  // controls exist and WM_INITDIALOG has run. WS_CHILD is dropped when there is no owner to be a
  // child of.
  uint32_t style = (t.style & ~WS_VISIBLE & (child ? ~0u : ~WS_CHILD)) | WS_CLIPSIBLINGS;
  uint32_t ex = t.ex_style;
  if (t.style & DS_MODALFRAME) ex |= WS_EX_DLGMODALFRAME;
  if (!child && !(style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION) style |= WS_POPUP;
  Rect r{0, 0, DialogUnitsToPixelsX(t.cx), DialogUnitsToPixelsY(t.cy)};
  // The template gives the size of the client area; this grows it by the frame and caption.
  AdjustWindowRectEx(&r, style, false, ex);
  int32_t x = DialogUnitsToPixelsX(t.x), y = DialogUnitsToPixelsY(t.y);
  Hwnd top_owner = child ? owner : TopLevelOf(owner);
  // A top-level dialog is placed relative to the client area of its owner's top-level window, so
  // the template position is shifted to desktop coordinates.
  if (top_owner && !child) {
    Point o{0, 0};
    ClientToScreen(top_owner, &o);
    x += o.x;
    y += o.y;
  }
  if ((t.style & DS_CENTER) && !child) {
    Size d = GetDesktopSize();
    // Centring on the desktop replaces the position worked out so far: a dialog 400 wide on a 1024
    // desktop starts at x = 312.
    x = (d.cx - r.Width()) / 2;
    y = (d.cy - r.Height()) / 2;
  }
  g_pending_dlg_proc = proc;
  Hwnd dlg = CreateWindowEx(ex, kDialogClass, t.caption, style, x, y, r.Width(), r.Height(),
                            top_owner, nullptr, instance, nullptr);
  // Reset here as well, in case creation failed before WM_NCCREATE could take the procedure.
  g_pending_dlg_proc = nullptr;
  if (!dlg) return nullptr;
  gdi::Hfont font = DialogFont(t);
  Find(dlg)->font = font;
  for (const DialogItemTemplate& item : t.items) {
    Hwnd c = CreateWindowEx(item.ex_style, item.class_name, item.text,
                            item.style | WS_CHILD | WS_VISIBLE, DialogUnitsToPixelsX(item.x),
                            DialogUnitsToPixelsY(item.y), DialogUnitsToPixelsX(item.cx),
                            DialogUnitsToPixelsY(item.cy), dlg, item.id, instance, nullptr);
    if (!c) {
      std::fprintf(stderr, "window system: dialog control %d of class '%s' could not be made\n",
                   item.id, item.class_name.c_str());
      // One missing control gives up the whole dialog, so a caller never gets a half-built one.
      DestroyWindow(dlg);
      return nullptr;
    }
    SendMessage(c, WM_SETFONT, reinterpret_cast<WParam>(font), 0);
    // The last default push button in the template wins, and its id is what Enter presses when no
    // button has the focus.
    if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && NameEquals(item.class_name, "BUTTON"))
      Find(dlg)->dlg_default_id = item.id;
    if (!IsWindow(dlg)) return nullptr;
  }
  Window* w = Find(dlg);
  Hwnd first = FirstTabStop(w);
  if (SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WParam>(first), param)) {
    if ((w = Find(dlg))) {
      // Searched again because the WM_INITDIALOG handler may have hidden, disabled or removed the
      // first choice. While the dialog is still hidden the control is only remembered in
      // last_focus, which WM_ACTIVATE reads later. A handler that returns zero leaves the focus to
      // its own choice.
      first = FirstTabStop(w);
      w->last_focus = first;
      if (first && IsWindowVisible(dlg)) SetFocus(first);
    }
  }
  if (!IsWindow(dlg)) return nullptr;
  // A dialog that ended itself during WM_INITDIALOG is never shown, but its handle is still
  // returned.
  if ((t.style & WS_VISIBLE) && !Find(dlg)->dlg_ended) ShowWindow(dlg, SW_SHOW);
  return dlg;
}

Hwnd CreateDialogParam(Hinstance instance, int template_id, Hwnd owner, DlgProc proc,
                       LParam param) {
  const DialogTemplate* t = FindDialogTemplate(template_id);
  if (!t) {
    std::fprintf(stderr, "window system: no dialog template %d\n", template_id);
    return nullptr;
  }
  DialogTemplate copy = *t;
  return CreateDialogIndirectParam(instance, copy, owner, proc, param);
}

intptr_t DialogBoxIndirectParam(Hinstance instance, const DialogTemplate& t, Hwnd owner,
                                DlgProc proc, LParam param) {
  // The -1 stands where a template id would be, as this template was not looked up by number.
  return RunModal(instance, t, -1, owner, proc, param);
}

namespace detail {
namespace {

// Answers the value given to EndDialog, 0 when the loop was left by WM_QUIT, and -1 when the
// dialog could not be made or was destroyed without ending properly.
intptr_t RunModal(Hinstance instance, const DialogTemplate& t, int template_id, Hwnd owner,
                  DlgProc proc, LParam param) {
  const size_t run = ModalDialogOpened(template_id, t.caption, owner, proc, param);
  Hwnd top_owner = TopLevelOf(owner);
  const Hwnd was_active = GetActiveWindow();
  DialogTemplate hidden = t;
  // Without WS_VISIBLE the creating function does not show the window; the loop below does.
  hidden.style &= ~WS_VISIBLE;
  // An owner that was already disabled, for instance by an outer modal dialog, must stay so
  // afterwards; only a change made here is undone.
  bool owner_was_enabled = top_owner && IsWindowEnabled(top_owner);
  // The owner is disabled before the dialog exists, so that nothing reaches it meanwhile.
  if (owner_was_enabled) EnableWindow(top_owner, false);
  Hwnd dlg = CreateDialogIndirectParam(instance, hidden, owner, proc, param);
  ModalDialogMade(run, dlg);
  intptr_t result = -1;
  const std::string* ended_text = nullptr;  // the dialog's text as its loop ended
  if (dlg) {
    Window* w = Find(dlg);
    bool shown = false;
    Message m;
    while ((w = Find(dlg)) && !w->dlg_ended) {
      if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        // The dialog appears when the queue first runs empty, so messages already waiting are
        // handled before it. One that ends during WM_INITDIALOG never enters the loop and so never
        // appears.
        if (!shown) {
          ShowWindow(dlg, SW_SHOW);
          shown = true;
          continue;
        }
        if (!WaitMessage())
          EndNothingCanArrive(
              "a modal dialog waits for input that can never come (headless backend: "
              "script the input, post the messages or set a timer before opening it)");
        continue;
      }
      if (m.message == WM_QUIT) {
        // The quit message has been taken off the queue, so it is posted again for the loop
        // outside this one.
        PostQuitMessage(static_cast<int>(m.wParam));
        break;
      }
      if (!IsDialogMessage(dlg, &m)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
      }
    }
    w = Find(dlg);
    result = w ? (w->dlg_ended ? w->dlg_end_value : 0) : -1;
    if (w && !w->dlg_ended) result = 0;
    ended_text = w ? &w->text : nullptr;
  }
  // This has to come before DestroyWindow, because ended_text points into the dialog's own Window.
  ModalDialogEnded(run, ended_text, result);
  // The owner is enabled before the dialog goes away; a disabled owner could not take over the
  // activation, which might then pass to some other window.
  if (owner_was_enabled && IsWindow(top_owner)) EnableWindow(top_owner, true);
  if (dlg && IsWindow(dlg)) DestroyWindow(dlg);
  // The window that was active before the dialog is active again (a box still waiting behind it
  // gets its keys back); when it is gone or takes no input, the owner.
  if (was_active && IsWindow(was_active) && IsWindowVisible(was_active) &&
      IsWindowEnabled(was_active))
    SetActiveWindow(was_active);
  else if (top_owner && IsWindow(top_owner) && IsWindowVisible(top_owner))
    SetActiveWindow(top_owner);
  return result;
}

}  // namespace
}  // namespace detail

intptr_t DialogBoxParam(Hinstance instance, int template_id, Hwnd owner, DlgProc proc,
                        LParam param) {
  const DialogTemplate* t = FindDialogTemplate(template_id);
  if (!t) {
    std::fprintf(stderr, "window system: no dialog template %d\n", template_id);
    // The failed attempt is still reported as opened and ended, with result -1.
    ModalDialogEnded(ModalDialogOpened(template_id, "", owner, proc, param), nullptr, -1);
    return -1;
  }
  DialogTemplate copy = *t;  // the store may change while the dialog runs
  return RunModal(instance, copy, template_id, owner, proc, param);
}

// Ends nothing at once: it records the result, hides the window and returns to the caller.
// RunModal destroys the window when its loop next tests dlg_ended; a modeless dialog is only
// hidden, and destroying it is left to its creator.
bool EndDialog(Hwnd dialog, intptr_t result) {
  Window* w = Find(dialog);
  if (!w || !w->is_dialog) return false;
  w->dlg_ended = true;
  w->dlg_end_value = result;
  if (w->visible()) ShowWindow(dialog, SW_HIDE);
  return true;
}

Hwnd GetNextDlgTabItem(Hwnd dialog, Hwnd control, bool previous) {
  Window* d = Find(dialog);
  if (!d) return nullptr;
  std::vector<Hwnd> stops;
  for (Hwnd c : d->children) {
    Window* cw = Find(c);
    if (cw->visible() && cw->enabled && (cw->style & WS_TABSTOP)) stops.push_back(c);
  }
  if (stops.empty()) return control;
  auto it = std::find(stops.begin(), stops.end(), control);
  // A control that is not among the stops, such as a disabled one, enters the circle at its first
  // or last stop.
  if (it == stops.end()) return previous ? stops.back() : stops.front();
  size_t i = static_cast<size_t>(it - stops.begin());
  size_t n = stops.size();
  // Wraps round at both ends. Adding n first keeps the unsigned index from going below zero: with
  // 3 stops, back from 0 is (0 + 3 - 1) % 3 = 2.
  return stops[previous ? (i + n - 1) % n : (i + 1) % n];
}

// True means the message has been dealt with completely, dispatch included, so the caller must not
// dispatch it again. False means that it belongs to a window outside this dialog.
bool IsDialogMessage(Hwnd dialog, Message* msg) {
  if (!msg || !IsWindow(dialog)) return false;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return false;
  if (msg->message == WM_KEYDOWN) {
    // The control is asked first which keys it wants for itself; with DLGC_WANTALLKEYS even Enter
    // and Escape go to it as ordinary input.
    LResult code =
        SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LParam>(msg));
    if (!(code & DLGC_WANTALLKEYS)) {
      int vk = static_cast<int>(msg->wParam);
      if (vk == VK_RETURN) {
        Hwnd f = GetFocus();
        int id = 0;
        // Enter presses the focused button if it is a plain, default or owner-drawn one. With the
        // focus on a check box, an edit or anything else, it presses the dialog's default button.
        if (f && IsChild(dialog, f) && HasWindowClass(Find(f), "BUTTON") &&
            (Find(f)->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON)
          id = GetDlgCtrlID(f);
        else if (f && IsChild(dialog, f) && HasWindowClass(Find(f), "BUTTON") &&
                 (Find(f)->style & BS_TYPEMASK) == BS_OWNERDRAW)
          id = GetDlgCtrlID(f);
        else
          id = LoWord(static_cast<uintptr_t>(SendMessage(dialog, DM_GETDEFID, 0, 0)));
        // The handler may end or destroy the dialog, so nothing touches it after this call.
        SendMessage(dialog, WM_COMMAND, MakeWParam(id, BN_CLICKED),
                    reinterpret_cast<LParam>(GetDlgItem(dialog, id)));
        return true;
      }
      if (vk == VK_ESCAPE) {
        SendMessage(dialog, WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LParam>(GetDlgItem(dialog, IDCANCEL)));
        return true;
      }
      if (vk == VK_TAB && !(code & DLGC_WANTTAB)) {
        Hwnd next = GetNextDlgTabItem(dialog, GetFocus(), GetKeyState(VK_SHIFT) < 0);
        if (next) SetFocus(next);
        return true;
      }
    }
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return true;
}

LResult SendDlgItemMessage(Hwnd dialog, int id, Msg message, WParam wp, LParam lp) {
  return SendMessage(GetDlgItem(dialog, id), message, wp, lp);
}

bool SetDlgItemText(Hwnd dialog, int id, std::string_view text) {
  Hwnd c = GetDlgItem(dialog, id);
  return c && SetWindowText(c, text);
}

int GetDlgItemText(Hwnd dialog, int id, char* buffer, int max_count) {
  Hwnd c = GetDlgItem(dialog, id);
  if (!c) {
    // Leaves an empty string when the control is missing, which GetDlgItemInt relies on: it parses
    // its buffer without checking for the control.
    if (buffer && max_count > 0) buffer[0] = 0;
    return 0;
  }
  return GetWindowText(c, buffer, max_count);
}

bool SetDlgItemInt(Hwnd dialog, int id, int value, bool is_signed) {
  char text[24];
  if (is_signed)
    std::snprintf(text, sizeof text, "%d", value);
  else
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  return SetDlgItemText(dialog, id, text);
}

int GetDlgItemInt(Hwnd dialog, int id, bool* ok, bool is_signed) {
  char text[32];
  GetDlgItemText(dialog, id, text, sizeof text);
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // The whole text must be a number: "12" is accepted, while "12a" and an empty field are not.
  // Negative values fail when is_signed is false. A failure returns 0, so only ok tells it from a
  // real zero.
  bool good = end != text && *end == 0 && (is_signed || v >= 0);
  if (ok) *ok = good;
  return good ? static_cast<int>(v) : 0;
}

bool CheckDlgButton(Hwnd dialog, int id, unsigned check) {
  Hwnd c = GetDlgItem(dialog, id);
  if (!c) return false;
  SendMessage(c, BM_SETCHECK, check, 0);
  return true;
}

unsigned IsDlgButtonChecked(Hwnd dialog, int id) {
  Hwnd c = GetDlgItem(dialog, id);
  // A missing control reads as 0, the same as an unchecked one.
  return c ? static_cast<unsigned>(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

}  // namespace win
