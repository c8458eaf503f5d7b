// The open and save dialogs: our own dialog with a folder list, a name line, OK and Cancel, and
// the caller's child panel with its hook below them.
#include "platform/win/file_dialog.h"

#include <algorithm>
#include <cstring>

#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/os/folder_list.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog_paths.h"
#include "platform/win/window_state.h"

namespace win {
namespace {

using detail::FileFilter;

// The layer's sources are UTF-8; what it shows is CP932 like every text of the game.
std::string Cp932(const char* utf8) { return plat::Utf8ToCp932(utf8); }

// RunFileDialog reports a request carrying a flag outside this set as unsupported, so a newly
// handled flag has to be added here too.
constexpr uint32_t kKnownFlags = OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE |
                                 OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOTESTFILECREATE |
                                 OFN_EXPLORER;
constexpr uintptr_t kPlayerTimer = 0x7A11;
constexpr uint32_t kPlayerPeriodMs = 10;

// The standard controls' area, in dialog units; the panel sits below it.
constexpr int kStandardWidth = 280;
// StandardTemplate adds the panel's height to this, and MakePanel uses it as the panel's top, so
// both must change together when a control moves down.
constexpr int kStandardHeight = 166;
constexpr int kFolderLabel = 0x0443, kNameLabel = 0x0442, kTypeLabel = 0x0444;

// One line of the list. The index in Run::rows is also the index in the list box, so both must be
// filled in the same order.
struct Row {
  std::string name;  // as the game spells it; ".." for the parent folder
  bool is_folder = false;
};

// The state of one file dialog. It lives on the stack of RunFileDialog for as long as the modal
// loop runs, and the window reaches it through DWL_USER.
struct Run {
  OpenFileName* ofn = nullptr;
  bool save = false;
  FileFilter filter;
  std::string folder;
  std::vector<Row> rows;
  Hwnd dialog = nullptr;
  Hwnd panel = nullptr;
  const DialogTemplate* child = nullptr;
  // An index and not a pointer, since a dialog opened inside this one may add entries and make the
  // vector move its elements.
  size_t log_index = 0;
  uint32_t error = 0;
  Hwnd outer = nullptr;  // the file dialog open before this one
};

// Shared by the file dialogs of the process. `open` is the innermost dialog, and each Run::outer
// leads back to the one beneath it.
struct Globals {
  uint32_t last_error = 0;
  std::vector<FileDialogCall> log;
  FileDialogPlayer player;
  Hwnd open = nullptr;
};

Globals& G() {
  static Globals g;
  return g;
}

// Null for an unknown window, and for messages that come before WM_INITDIALOG has stored the Run
// in DWL_USER.
Run* RunOf(Hwnd dialog) {
  detail::Window* w = detail::Find(dialog);
  return w ? reinterpret_cast<Run*>(w->dlg_user) : nullptr;
}

// The typed name without the spaces around it: "  a b " gives "a b", and a line of spaces alone
// gives the empty text. Inner spaces stay.
std::string NameLine(Hwnd dialog) {
  std::string text = GetWindowTextString(GetDlgItem(dialog, kFileDialogName));
  size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = text.find_last_not_of(' ');
  return text.substr(a, b - a + 1);
}

void SetStatus(Run* run, std::string_view text) {
  SetDlgItemText(run->dialog, kFileDialogStatusText, text);
}

// Sends a notification to the hook; answers its DWL_MSGRESULT when it handled it, else 0.
LResult Notify(Run* run, uint32_t code) {
  // run->panel is set only once the panel's creation has returned, so nothing is sent while the
  // hook still handles its own WM_INITDIALOG. The hook may also have destroyed the panel since.
  if (!run->panel || !run->ofn->lpfnHook || !IsWindow(run->panel)) return 0;
  OfNotify n;
  n.hdr = {run->dialog, 0, code};
  n.lpOFN = run->ofn;
  // Cleared first, so that a hook that handles the message without setting a result does not
  // repeat its answer to an earlier one.
  SetWindowLong(run->panel, DWL_MSGRESULT, 0);
  return SendMessage(run->panel, WM_NOTIFY, 0, reinterpret_cast<LParam>(&n));
}

// Copies `text` for a CDM_ request: the bytes needed with the terminator, the empty text when
// the buffer is too small.
LResult AnswerText(WParam size, LParam buffer, const std::string& text) {
  char* out = reinterpret_cast<char*>(buffer);
  auto n = static_cast<size_t>(size);
  // A null buffer or a size of 0 only asks for the length. With "a.dat" the answer is 6: a size of
  // 6 gets the whole text, a size of 5 gets the empty one.
  if (out && n > 0) {
    if (text.size() < n)
      std::memcpy(out, text.c_str(), text.size() + 1);
    else
      out[0] = '\0';
  }
  return static_cast<LResult>(text.size() + 1);
}

// Makes `folder` the current one and refills rows and list from it. The listing is read before
// anything changes, so on failure the old folder and its rows stay, with only the status line
// telling of it. Success frees the old rows, so Row pointers and references taken earlier must not
// be used afterwards.
bool EnterFolder(Run* run, const std::string& folder) {
  std::optional<std::vector<os::FolderEntry>> entries = os::ListFolder(folder);
  if (!entries) {
    SetStatus(run, Cp932("フォルダを開けません。"));
    return false;
  }
  std::vector<Row> folders, files;
  for (os::FolderEntry& e : *entries) {
    // This also drops any "." and ".." the listing may hold; the parent row is added below by
    // hand.
    if (e.name.empty() || e.name[0] == '.') continue;  // hidden, as the system keeps them
    if (e.is_folder)
      folders.push_back({std::move(e.name), true});
    else if (detail::MatchesFilter(e.name, run->filter))
      files.push_back({std::move(e.name), false});
  }
  auto by_name = [](const Row& a, const Row& b) { return detail::NameLess(a.name, b.name); };
  std::stable_sort(folders.begin(), folders.end(), by_name);
  std::stable_sort(files.begin(), files.end(), by_name);
  run->folder = folder;
  run->rows.clear();
  // The root has no parent to go to. Elsewhere ".." comes first, ahead of the sorted folders and
  // then the files.
  if (!detail::IsRootPath(folder)) run->rows.push_back({"..", true});
  for (Row& r : folders) run->rows.push_back(std::move(r));
  for (Row& r : files) run->rows.push_back(std::move(r));
  Hwnd list = GetDlgItem(run->dialog, kFileDialogList);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const Row& r : run->rows) {
    // The brackets exist only in the list box. Row::name stays bare, as it is used for paths and
    // lookups.
    std::string shown = r.is_folder ? "[" + r.name + "]" : r.name;
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(shown.c_str()));
  }
  SetDlgItemText(run->dialog, kFileDialogFolderText,
                 os::PathForDisplay(folder));  // as the player reads it
  SetStatus(run, "");
  // Sent last, so that a hook asking for CDM_GETFOLDERPATH from here already gets the new folder.
  Notify(run, CDN_FOLDERCHANGE);
  return true;
}

// LB_GETCURSEL answers a negative value when nothing is selected, which gives null here. The
// pointer goes into run->rows and holds until the next successful EnterFolder.
const Row* SelectedRow(Run* run) {
  auto i =
      static_cast<intptr_t>(SendDlgItemMessage(run->dialog, kFileDialogList, LB_GETCURSEL, 0, 0));
  return i >= 0 && static_cast<size_t>(i) < run->rows.size() ? &run->rows[static_cast<size_t>(i)]
                                                             : nullptr;
}

// The joined path is a string of its own, made before EnterFolder replaces the rows that `row`
// belongs to.
bool OpenRowFolder(Run* run, const Row& row) {
  return EnterFolder(run, detail::JoinPath(run->folder, row.name));
}

bool HasBadCharacter(std::string_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    // A two-byte character is skipped whole, because its second byte may equal a forbidden one: ポ
    // is 0x83 0x7C in CP932, and 0x7C alone is '|'.
    if (plat::IsCp932LeadByte(static_cast<uint8_t>(name[i])) && i + 1 < name.size()) {
      ++i;
      continue;
    }
    if (std::strchr("*?\"<>|", name[i]) || static_cast<uint8_t>(name[i]) < 0x20) return true;
  }
  return false;
}

// OK, Enter or a double click on a file: checks the name line and ends the dialog with it.
void Accept(Run* run) {
  Hwnd list = GetDlgItem(run->dialog, kFileDialogList);
  const Row* row = SelectedRow(run);
  // With the focus in the list, Enter opens the selected folder even if the name line still holds
  // a file name.
  if (GetFocus() == list && row && row->is_folder) {
    OpenRowFolder(run, *row);
    return;
  }
  std::string name = NameLine(run->dialog);
  // With no name typed, a selected folder is opened; otherwise OK does nothing and the dialog
  // stays.
  if (name.empty()) {
    if (row && row->is_folder) OpenRowFolder(run, *row);
    return;
  }
  if (HasBadCharacter(name)) {
    SetStatus(run, Cp932("ファイル名が正しくありません。"));
    return;
  }
  std::string path = detail::JoinPath(run->folder, name);
  os::PathKind kind = os::GetPathKind(path);
  // A typed folder is entered, not returned. The name line is emptied only on success, so a failed
  // name can be corrected.
  if (kind == os::PathKind::kFolder) {
    if (EnterFolder(run, path)) SetDlgItemText(run->dialog, kFileDialogName, "");
    return;
  }
  size_t offset = detail::NameOffsetOf(path);
  if (kind == os::PathKind::kOther || offset >= path.size()) {
    SetStatus(run, Cp932("ファイル名が正しくありません。"));
    return;
  }
  uint32_t flags = run->ofn->Flags;
  // Either flag asks for an existing folder part, which matters when the typed name itself holds
  // folders. Without them a missing folder passes.
  if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) &&
      os::GetPathKind(path.substr(0, offset)) != os::PathKind::kFolder) {
    SetStatus(run, Cp932("パスが見つかりません。"));
    return;
  }
  if ((flags & OFN_FILEMUSTEXIST) && kind != os::PathKind::kFile) {
    SetStatus(run, Cp932("ファイルが見つかりません。"));
    return;
  }
  OpenFileName* ofn = run->ofn;
  // The terminator needs room too: with nMaxFile 260, a path of 259 bytes fits and one of 260 does
  // not. The second limit keeps the offsets below within 16 bits. The dialog ends as cancelled,
  // and run->error tells the caller why.
  if (path.size() + 1 > ofn->nMaxFile || path.size() > 0xFFFF) {
    run->error = FNERR_BUFFERTOOSMALL;
    EndDialog(run->dialog, IDCANCEL);
    return;
  }
  // The hook sees the name in the record and may refuse it; the record is then as it was.
  std::string before(ofn->lpstrFile, ofn->nMaxFile);
  // The whole buffer and both offsets are kept, since the new path is written over them before the
  // hook is asked.
  uint16_t old_offset = ofn->nFileOffset, old_extension = ofn->nFileExtension;
  std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
  ofn->nFileOffset = static_cast<uint16_t>(offset);
  ofn->nFileExtension = static_cast<uint16_t>(detail::ExtensionOffsetOf(path));
  // Notify answers 0 when there is no hook, so the name is then accepted. After a refusal the
  // dialog stays open for another choice.
  if (Notify(run, CDN_FILEOK) != 0) {
    std::memcpy(ofn->lpstrFile, before.data(), before.size());
    ofn->nFileOffset = old_offset;
    ofn->nFileExtension = old_extension;
    return;
  }
  EndDialog(run->dialog, IDOK);
}

// Moves the list by a page less one row, so one row stays in view: a client height of 156 with
// rows of 12 shows 13 and moves by 12. The selection is not touched.
void Scroll(Run* run, int direction) {
  Hwnd list = GetDlgItem(run->dialog, kFileDialogList);
  Rect c;
  GetClientRect(list, &c);
  // At least 1, because the height is divided by it.
  int item = std::max<int>(1, static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0)));
  int page = std::max(1, c.Height() / item - 1);
  int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  int top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)) + direction * page;
  // For an empty list count - 1 is -1 and the outer max brings it back to 0; the message is then
  // not sent.
  top = std::max(0, std::min(top, count - 1));
  if (count > 0) SendMessage(list, LB_SETTOPINDEX, static_cast<WParam>(top), 0);
}

// Makes the caller's panel (or an empty one for a hook alone) below the standard controls.
void MakePanel(Run* run) {
  OpenFileName* ofn = run->ofn;
  bool hooked = (ofn->Flags & OFN_ENABLEHOOK) && ofn->lpfnHook;
  if (!run->child && !hooked) return;
  // A copy, since the style and position are changed below and the caller's template must stay as
  // it is.
  DialogTemplate t = run->child ? *run->child : DialogTemplate{};
  // Whatever window the template describes, it becomes a child without frame or caption.
  // WS_VISIBLE is taken off so that the panel appears only at the end, once the dialog's place is
  // settled.
  t.style = (t.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME |
                         DS_CENTER | WS_VISIBLE)) |
            WS_CHILD | WS_CLIPSIBLINGS;
  t.ex_style &= ~WS_EX_DLGMODALFRAME;
  t.x = 0;
  t.y = kStandardHeight;
  Rect before;
  GetWindowRect(run->dialog, &before);
  run->panel =
      CreateDialogIndirectParam(ofn->hInstance, t, run->dialog, hooked ? ofn->lpfnHook : nullptr,
                                reinterpret_cast<LParam>(ofn));
  // The hook runs during the creation and may have closed the dialog.
  if (!IsWindow(run->dialog)) return;
  // The dialog keeps its size; a hook's move stays, kept on the desktop.
  Rect now;
  GetWindowRect(run->dialog, &now);
  Size d = GetDesktopSize();
  // On a desktop 640 wide, a dialog of 300 moved to 500 is put at 340. One wider than the desktop
  // gets 0, as the max is applied last.
  int32_t x = std::max(0, std::min(now.left, d.cx - before.Width()));
  int32_t y = std::max(0, std::min(now.top, d.cy - before.Height()));
  if (now.Width() != before.Width() || now.Height() != before.Height() || x != now.left ||
      y != now.top)
    SetWindowPos(run->dialog, nullptr, x, y, before.Width(), before.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  if (run->panel) ShowWindow(run->panel, SW_SHOWNOACTIVATE);
}

// Tries the caller's folder, then the program's, then the root. A null or empty lpstrInitialDir
// means the program's folder, which is then not tried twice.
void StartFolder(Run* run) {
  std::string program = detail::NormalisePath(os::GetModuleFolder(), "/");
  const char* given = run->ofn->lpstrInitialDir;
  std::string first = given && *given ? detail::NormalisePath(given, program) : program;
  if (os::GetPathKind(first) == os::PathKind::kFolder && EnterFolder(run, first)) return;
  if (first != program && EnterFolder(run, program)) return;
  EnterFolder(run, "/");
}

intptr_t FileDialogProc(Hwnd dlg, Msg m, WParam wp, LParam lp) {
  if (m == WM_INITDIALOG) {
    Run* run = reinterpret_cast<Run*>(lp);
    // From here on RunOf finds the Run, which the panel's hook needs when it sends CDM_ requests
    // during MakePanel.
    SetWindowLong(dlg, DWL_USER, lp);
    run->dialog = dlg;
    run->outer = G().open;
    G().open = dlg;
    OpenFileName* ofn = run->ofn;
    // The length is bounded by nMaxFile, so a buffer without a terminator is not read past its
    // end.
    std::string_view initial(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
    SetDlgItemText(dlg, kFileDialogName, initial);
    SetDlgItemText(dlg, kFileDialogTypeText, run->filter.description);
    // Comes after the name line is filled, so the hook can read it, and before StartFolder, so the
    // hook gets the first CDN_FOLDERCHANGE.
    MakePanel(run);
    if (!IsWindow(dlg)) return 0;
    StartFolder(run);
    // The timer runs only if a player was set before the dialog opened.
    if (G().player) SetTimer(dlg, kPlayerTimer, kPlayerPeriodMs, nullptr);
    return 1;
  }
  Run* run = RunOf(dlg);
  if (!run) return 0;
  switch (m) {
    case WM_COMMAND: {
      int id = LoWord(wp);
      uint16_t code = HiWord(wp);
      if (id == IDOK)
        Accept(run);
      else if (id == IDCANCEL)
        EndDialog(dlg, IDCANCEL);
      else if (id == kFileDialogScrollUp && code == BN_CLICKED)
        Scroll(run, -1);
      else if (id == kFileDialogScrollDown && code == BN_CLICKED)
        Scroll(run, 1);
      else if (id == kFileDialogList && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        const Row* row = SelectedRow(run);
        // One click on a file copies its name to the name line; one on a folder leaves the typed
        // name alone.
        if (row && !row->is_folder && code == LBN_SELCHANGE)
          SetDlgItemText(dlg, kFileDialogName, row->name);
        if (code == LBN_SELCHANGE) {
          SetStatus(run, "");
          Notify(run, CDN_SELCHANGE);
        } else if (row && row->is_folder) {
          OpenRowFolder(run, *row);
        } else if (row) {
          // Accept reads the name line and not the selection, so the name is put there first.
          SetDlgItemText(dlg, kFileDialogName, row->name);
          Accept(run);
        }
      }
      return 1;
    }
    case CDM_GETSPEC:
      // The answer travels through DWL_MSGRESULT; the 1 returned only says that the message was
      // handled.
      SetWindowLong(dlg, DWL_MSGRESULT, AnswerText(wp, lp, NameLine(dlg)));
      return 1;
    case CDM_GETFOLDERPATH:
      SetWindowLong(dlg, DWL_MSGRESULT, AnswerText(wp, lp, run->folder));
      return 1;
    case CDM_GETFILEPATH:
      SetWindowLong(dlg, DWL_MSGRESULT,
                    AnswerText(wp, lp, detail::JoinPath(run->folder, NameLine(dlg))));
      return 1;
    case WM_TIMER:
      // The player is called at each tick with this dialog. Its false means it has nothing left to
      // do, and as nobody else would close the dialog, the run stops instead of hanging.
      if (wp == kPlayerTimer && G().player && !G().player(dlg))
        detail::Fatal("a file dialog ('%s') is open and the player has no more actions",
                      GetWindowTextString(dlg).c_str());
      return 1;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<Hwnd>(lp) == GetDlgItem(dlg, kFileDialogStatusText)) {
        gdi::SetTextColor(reinterpret_cast<Hdc>(wp), gdi::Rgb(192, 0, 0));
        gdi::SetBkMode(reinterpret_cast<Hdc>(wp), gdi::TRANSPARENT);
        return reinterpret_cast<intptr_t>(gdi::GetStockObject(gdi::LTGRAY_BRUSH));
      }
      return 0;
    case WM_DESTROY:
      KillTimer(dlg, kPlayerTimer);
      // Gives the place back to the dialog beneath, unless another one holds it.
      if (G().open == dlg) G().open = run->outer;
      return 0;
    default:
      return 0;
  }
}

// The panel widens the dialog only when it is wider than the standard area, and its height is
// always added: a panel of 320 by 60 gives 320 by 226, one of 200 by 60 gives 280 by 226.
DialogTemplate StandardTemplate(const Run& run, const std::string& title) {
  int panel_cx = run.child ? run.child->cx : 0, panel_cy = run.child ? run.child->cy : 0;
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
  t.caption = title;
  t.cx = std::max(kStandardWidth, panel_cx);
  t.cy = kStandardHeight + panel_cy;
  // The name line comes first: it is the first tab stop and takes the focus.
  t.items = {
      {"EDIT", "", kFileDialogName, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 54, 118, 220, 12},
      {"LISTBOX", "", kFileDialogList, WS_BORDER | WS_TABSTOP | LBS_NOTIFY, 6, 18, 252, 96},
      {"BUTTON", run.save ? Cp932("保存") : Cp932("開く"), IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 168,
       146, 50, 14},
      {"BUTTON", Cp932("キャンセル"), IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 224, 146, 50, 14},
      {"BUTTON", Cp932("▲"), kFileDialogScrollUp, BS_PUSHBUTTON, 260, 18, 14, 47},
      {"BUTTON", Cp932("▼"), kFileDialogScrollDown, BS_PUSHBUTTON, 260, 67, 14, 47},
      {"STATIC", Cp932("場所:"), kFolderLabel, SS_LEFT, 6, 6, 30, 10},
      {"STATIC", "", kFileDialogFolderText, SS_LEFT, 36, 6, 238, 10},
      {"STATIC", Cp932("ファイル名:"), kNameLabel, SS_LEFT, 6, 120, 46, 10},
      {"STATIC", Cp932("ファイルの種類:"), kTypeLabel, SS_LEFT, 6, 134, 60, 10},
      {"STATIC", "", kFileDialogTypeText, SS_LEFT, 70, 134, 204, 10},
      {"STATIC", "", kFileDialogStatusText, SS_LEFT, 6, 149, 158, 10},
  };
  return t;
}

// Checks the record, logs the call, runs the modal loop and turns its answer into the result. True
// only for IDOK, when Accept has already written path and offsets into the record.
bool RunFileDialog(OpenFileName* ofn, bool save) {
  Globals& g = G();
  g.last_error = 0;
  // The dialog reads the initial name from this buffer and writes the path into it, so it cannot
  // start without one.
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) {
    g.last_error = CDERR_INITIALIZATION;
    return false;
  }
  if (ofn->Flags & ~kKnownFlags) detail::Unsupported("a file dialog flag the layer does not know");
  bool hooked = (ofn->Flags & OFN_ENABLEHOOK) && ofn->lpfnHook;
  bool templated = (ofn->Flags & OFN_ENABLETEMPLATE) != 0;
  if ((hooked || templated) && !(ofn->Flags & OFN_EXPLORER))
    detail::Unsupported("a file dialog hook or template without OFN_EXPLORER");
  Run run;
  run.ofn = ofn;
  run.save = save;
  std::vector<FileFilter> filters = detail::ParseFileFilters(ofn->lpstrFilter);
  // nFilterIndex counts from 1. Both 0 and a number past the last filter choose the first: with 3
  // filters, 5 becomes 1.
  size_t index = ofn->nFilterIndex == 0 ? 1 : ofn->nFilterIndex;
  if (index > filters.size()) index = 1;
  if (!filters.empty()) run.filter = filters[index - 1];
  std::string title = ofn->lpstrTitle && *ofn->lpstrTitle ? ofn->lpstrTitle
                      : save                              ? Cp932("名前を付けて保存")
                                                          : Cp932("開く");

  FileDialogCall call;
  call.save = save;
  call.owner = ofn->hwndOwner;
  call.title = title;
  call.initial_folder = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
  call.initial_name = std::string(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
  call.filter = run.filter.description;
  call.flags = ofn->Flags;
  call.template_id = templated ? ofn->lpTemplateName : 0;
  call.hooked = hooked;
  if (templated) {
    run.child = FindDialogTemplate(ofn->lpTemplateName);
    if (!run.child) {
      // The failed call is logged as well, with its error, though no dialog was shown.
      call.error = g.last_error = CDERR_FINDRESFAILURE;
      if (detail::S().keep_call_logs) g.log.push_back(call);
      return false;
    }
  }
  // The store may change while the dialog runs (the hook may register templates).
  DialogTemplate child_copy = run.child ? *run.child : DialogTemplate{};
  // child_copy lives until the function returns, and so outlasts the modal loop that uses it.
  if (run.child) run.child = &child_copy;
  run.log_index = g.log.size();
  if (detail::S().keep_call_logs) g.log.push_back(call);
  intptr_t r = DialogBoxIndirectParam(ofn->hInstance, StandardTemplate(run, title), ofn->hwndOwner,
                                      FileDialogProc, reinterpret_cast<LParam>(&run));
  bool chosen = r == IDOK;
  // A plain cancel leaves run.error at 0, so the caller tells it from a failure by
  // CommDlgExtendedError.
  uint32_t error = r == -1 ? CDERR_DIALOGFAILURE : chosen ? 0 : run.error;
  // If there is no entry at that index, as when the logs are not kept, the outcome goes into the
  // local record and is dropped.
  FileDialogCall& logged = G().log.size() > run.log_index ? G().log[run.log_index] : call;
  logged.chosen = chosen;
  logged.error = error;
  if (chosen) logged.path = ofn->lpstrFile;
  G().last_error = error;
  return chosen;
}

}  // namespace

bool GetOpenFileName(OpenFileName* ofn) { return RunFileDialog(ofn, false); }
bool GetSaveFileName(OpenFileName* ofn) { return RunFileDialog(ofn, true); }
uint32_t CommDlgExtendedError() { return G().last_error; }

// A reference to the live log: later dialogs and ClearFileDialogLog change what it shows.
const std::vector<FileDialogCall>& FileDialogLog() { return G().log; }
void ClearFileDialogLog() { G().log.clear(); }

void SetFileDialogPlayer(FileDialogPlayer player) { G().player = std::move(player); }
Hwnd GetOpenFileDialog() { return G().open; }

// Answers only for the innermost open dialog, and -1 otherwise or when no row matches. The name is
// compared exactly and without the brackets of the list; the result can serve as a list box index
// until the folder changes.
int FindFileDialogItem(Hwnd dialog, std::string_view name) {
  Run* run = dialog && dialog == G().open ? RunOf(dialog) : nullptr;
  if (!run) return -1;
  for (size_t i = 0; i < run->rows.size(); ++i)
    if (run->rows[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace win
