// The common file dialogs: GetOpenFileName and GetSaveFileName with an explorer-style record,
// drawn by the layer itself in every backend.
//
// The dialog lists the folders of the current folder, then its files that match the chosen
// filter without regard to case (names as the game spells them, CP932); a name line, OK and
// Cancel; Enter accepts (or opens the folder selected in the list), Escape cancels, a double
// click opens a folder or takes a file. A child template of the resource store sits below the
// standard controls as a panel whose dialog procedure is the hook: the hook gets WM_INITDIALOG
// (with the record in lParam) and WM_NOTIFY with CDN_FOLDERCHANGE, CDN_SELCHANGE and CDN_FILEOK,
// and may send CDM_GETSPEC, CDM_GETFILEPATH and CDM_GETFOLDERPATH to the dialog, the panel's
// parent. The dialog keeps the size it was made with: a hook that resizes it in WM_INITDIALOG
// only moves it (it stays on the desktop).
//
// Paths: the folder and the chosen file are game paths; a folder on a drive letter ("E:\GData")
// is joined with '\', any other with '/' ("/home/user/tz2/GData/save1.vkg"). A relative initial
// folder is taken inside the program folder; a missing one falls back to the program folder.
//
// Every dialog shown is logged. In the headless backend a player (platform/headless/
// file_dialog_player.h) plays the user's actions into the open dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/win_types.h"

namespace win {

constexpr Msg WM_NOTIFY = 0x004E;

// What WM_NOTIFY carries in lParam.
struct NmHdr {
  Hwnd hwndFrom = nullptr;
  uintptr_t idFrom = 0;
  uint32_t code = 0;
};

struct OpenFileName {
  Hwnd hwndOwner = nullptr;
  Hinstance hInstance = nullptr;
  // Pairs of texts, each ended by '\0', the list by one more '\0': a description and its
  // patterns separated by ';' ("ｹﾞｰﾑﾌｧｲﾙ(*.vkg)\0*.vkg\0"). Null: every file.
  const char* lpstrFilter = nullptr;
  uint32_t nFilterIndex = 0;  // 1 for the first pair (0 counts as 1)
  char* lpstrFile = nullptr;  // in: the initial name; out: the full path chosen
  uint32_t nMaxFile = 0;      // bytes of lpstrFile, terminator included
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;  // null: "開く" or "名前を付けて保存"
  uint32_t Flags = 0;
  uint16_t nFileOffset = 0;     // out: where the file name starts in lpstrFile
  uint16_t nFileExtension = 0;  // out: where the extension starts (after the dot), else the end
  LParam lCustData = 0;
  DlgProc lpfnHook = nullptr;  // OFN_ENABLEHOOK
  int lpTemplateName = 0;      // OFN_ENABLETEMPLATE: the child template's id in the store
};

// Flags. Others are refused loudly.
constexpr uint32_t OFN_HIDEREADONLY = 0x00000004;  // there is no read-only box anyway
constexpr uint32_t OFN_ENABLEHOOK = 0x00000020;
constexpr uint32_t OFN_ENABLETEMPLATE = 0x00000040;
constexpr uint32_t OFN_PATHMUSTEXIST = 0x00000800;
constexpr uint32_t OFN_FILEMUSTEXIST = 0x00001000;
constexpr uint32_t OFN_NOTESTFILECREATE = 0x00010000;  // no file is ever made to test a name
constexpr uint32_t OFN_EXPLORER = 0x00080000;          // required with a hook or a template

// Notifications to the hook (WM_NOTIFY; lParam is an OfNotify).
constexpr uint32_t CDN_SELCHANGE = 0u - 602u;
constexpr uint32_t CDN_FOLDERCHANGE = 0u - 603u;
// The name is in lpOFN->lpstrFile. The hook refuses it with DWL_MSGRESULT non-zero and true.
constexpr uint32_t CDN_FILEOK = 0u - 606u;

struct OfNotify {
  NmHdr hdr;  // hwndFrom: the dialog
  OpenFileName* lpOFN = nullptr;
  char* pszFile = nullptr;
};

// Messages to the dialog: wParam the buffer's bytes, lParam the buffer. The answer is the bytes
// the text needs with its terminator; a buffer too small gets the empty text.
constexpr Msg CDM_GETSPEC = WM_USER + 100;        // the name line
constexpr Msg CDM_GETFILEPATH = WM_USER + 101;    // the folder joined with the name line
constexpr Msg CDM_GETFOLDERPATH = WM_USER + 102;  // the current folder

// Runs the dialog; true when the user chose a file (its full path is in lpstrFile), false when
// the dialog was cancelled or failed (CommDlgExtendedError tells which).
bool GetOpenFileName(OpenFileName* ofn);
bool GetSaveFileName(OpenFileName* ofn);

// The failure of the last dialog: 0 after a choice or a cancel.
constexpr uint32_t CDERR_DIALOGFAILURE = 0xFFFF;
constexpr uint32_t CDERR_INITIALIZATION = 0x0002;  // no record or no file buffer
constexpr uint32_t CDERR_FINDRESFAILURE = 0x0006;  // the child template is not in the store
constexpr uint32_t FNERR_BUFFERTOOSMALL = 0x3003;  // the path chosen does not fit lpstrFile
uint32_t CommDlgExtendedError();

// ---- The log -------------------------------------------------------------------------------

struct FileDialogCall {
  bool save = false;
  Hwnd owner = nullptr;
  std::string title;           // as shown
  std::string initial_folder;  // as given (empty: none)
  std::string initial_name;
  std::string filter;  // the description of the filter in force
  uint32_t flags = 0;
  int template_id = 0;  // 0: none
  bool hooked = false;
  bool chosen = false;
  std::string path;    // the path chosen
  uint32_t error = 0;  // CommDlgExtendedError after the run
};
// The dialogs shown are logged only while the window system keeps its logs for a script; the
// tests read the log through platform/win/file_dialog_log_probe.h.

// ---- Driving a dialog by script ---------------------------------------------------------------

// The controls of the dialog.
constexpr int kFileDialogFolderText = 0x0440;
constexpr int kFileDialogTypeText = 0x0441;
constexpr int kFileDialogStatusText = 0x0445;
constexpr int kFileDialogList = 0x0460;
constexpr int kFileDialogName = 0x0480;
constexpr int kFileDialogScrollUp = 0x0490;
constexpr int kFileDialogScrollDown = 0x0491;

// Called on a short timer while a file dialog is open: it acts as the user would (input at
// desktop points) and answers true; false when it has nothing more to play, which stops the
// program loudly. Null (the default) leaves the dialog to the real user or the test's script.
using FileDialogPlayer = std::function<bool(Hwnd dialog)>;
void SetFileDialogPlayer(FileDialogPlayer player);

// The file dialog open now (the innermost one), or null.
Hwnd GetOpenFileDialog();
// The list row that shows `name` (a folder or a file as the game spells it; ".." the parent
// folder), or -1.
int FindFileDialogItem(Hwnd dialog, std::string_view name);

}  // namespace win
