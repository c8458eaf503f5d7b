// The common file dialogs: the folder list, the name line, the keys, the child panel and its
// hook, the log, and the headless player that drives them.
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/file_dialog_player.h"
#include "platform/os/folder_list.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog.h"
#include "platform/win/file_dialog_log_probe.h"
#include "platform/win/file_dialog_paths.h"
#include "tests/platform/win_test_util.h"
#include "tests/support/os_test_folder.h"

namespace win_file_dialog_test_cases {

using namespace win;
using headless::FileDialogAction;
using Act = FileDialogAction;

// Plays whole runs of the open and save dialogs over a temporary folder. A test fills a record
// with Record, adds the panel hook with Hooked where it needs one, queues the player's actions or
// sets an idle script, and only then makes the call, which blocks until the dialog ends. PanelHook
// notes what it is told in the global g_hook; the results are read from the file buffer, the
// record, the extended error and the log. The path and filter helpers are tested alone at the end,
// without a window.
constexpr int kPanelTemplate = 646;
constexpr int kPanelText = 1059;
// Pairs of label and pattern, each ended by a zero byte. The literal's own terminator adds the
// empty string that closes the list.
constexpr char kFilter[] = "ｹﾞｰﾑﾌｧｲﾙ(*.vkg)\0*.vkg\0全部(*.*)\0*.*\0";

// What the hook saw, in order.
struct HookSeen {
  Hwnd init_panel = nullptr;
  Hwnd init_parent = nullptr;
  LParam init_param = 0;
  std::vector<uint32_t> codes;
  std::vector<std::string> folders;        // CDM_GETFOLDERPATH at each CDN_FOLDERCHANGE
  std::vector<std::string> specs;          // CDM_GETSPEC at each CDN_SELCHANGE and CDN_FILEOK
  std::vector<std::string> file_ok_paths;  // lpstrFile at CDN_FILEOK
  int refuse_file_ok = 0;                  // how many CDN_FILEOK to refuse
  // Set by a test to have the hook move and size the dialog while it handles WM_INITDIALOG.
  bool resize_on_init = false;
  // The dialog's place and size before the hook touches it, for comparison with what is shown
  // later.
  Rect parent_at_init;
  std::vector<Msg> other_messages;
};
HookSeen g_hook;

// Sends a CDM_ request to the panel's parent, for it is the dialog that answers these and not the
// panel. The buffer size goes in the first parameter and the buffer in the second.
std::string Ask(Hwnd panel, Msg request) {
  char buffer[260];
  LResult n =
      SendMessage(GetParent(panel), request, sizeof buffer, reinterpret_cast<LParam>(buffer));
  EXPECT_GT(n, 0);
  return buffer;
}

// Stands as the dialog procedure of the panel, so the dialog itself is always the panel's parent
// here. It keeps its notes in g_hook because a plain function has no other place for them.
intptr_t PanelHook(Hwnd panel, Msg m, WParam, LParam lp) {
  if (m == WM_INITDIALOG) {
    g_hook.init_panel = panel;
    g_hook.init_parent = GetParent(panel);
    g_hook.init_param = lp;
    GetWindowRect(g_hook.init_parent, &g_hook.parent_at_init);
    // No flags are given, so this asks for a new place and a new size at once. The rectangle above
    // has to be taken first.
    if (g_hook.resize_on_init) SetWindowPos(g_hook.init_parent, nullptr, 30, 20, 100, 80, 0);
    return 1;
  }
  if (m == WM_NOTIFY) {
    auto* n = reinterpret_cast<OfNotify*>(lp);
    g_hook.codes.push_back(n->hdr.code);
    EXPECT_EQ(n->hdr.hwndFrom, GetParent(panel));
    if (n->hdr.code == CDN_FOLDERCHANGE) g_hook.folders.push_back(Ask(panel, CDM_GETFOLDERPATH));
    if (n->hdr.code == CDN_SELCHANGE) g_hook.specs.push_back(Ask(panel, CDM_GETSPEC));
    if (n->hdr.code == CDN_FILEOK) {
      g_hook.specs.push_back(Ask(panel, CDM_GETSPEC));
      g_hook.file_ok_paths.push_back(n->lpOFN->lpstrFile);
      // Refusing takes two things, a nonzero DWL_MSGRESULT and a nonzero return. The count runs
      // down, so with 1 the first OK is refused and the second goes through.
      if (g_hook.refuse_file_ok > 0) {
        --g_hook.refuse_file_ok;
        SetWindowLong(panel, DWL_MSGRESULT, 1);
        return 1;
      }
    }
    return 0;
  }
  g_hook.other_messages.push_back(m);
  return 0;
}

class FileDialogTest : public wintest::WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    g_hook = HookSeen{};
    // The log and the queued actions are global and would otherwise carry over from the test
    // before.
    ClearFileDialogLog();
    headless::ClearFileDialogActions();
    // Makes the temporary folder the program's folder, where a dialog starts when its initial
    // folder is missing.
    os::SetProgramFolderOverride(dir_.Path());
    // The names cover what the list must sort out: two files that match in different case, one of
    // another type, one in a subfolder, and a dot file that no list is expected to show.
    dir_.Put("GData/save1.vkg", "a");
    dir_.Put("GData/Save2.VKG", "b");
    dir_.Put("GData/notes.txt", "c");
    dir_.Put("GData/Old/save0.vkg", "d");
    dir_.Put("GData/.hidden.vkg", "e");
    DialogTemplate panel;
    // A child style, as the dialog takes the panel inside itself.
    panel.style = WS_CHILD;
    panel.cx = 280;
    panel.cy = 80;
    panel.items.push_back({"EDIT", "", kPanelText, ES_MULTILINE | ES_READONLY, 158, 0, 115, 73});
    RegisterDialogTemplate(kPanelTemplate, panel);
  }
  void TearDown() override {
    headless::ClearFileDialogActions();
    os::SetProgramFolderOverride("");
    ClearResources();
    // One test works on a 640 x 480 desktop; the next must not inherit it.
    SetDesktopSize(1024, 768);
    WinTest::TearDown();
  }

  // A record for the GData folder with a 260-byte buffer holding `initial`.
  OpenFileName Record(const char* initial = "", uint32_t flags = OFN_EXPLORER | OFN_PATHMUSTEXIST) {
    // strncpy fills the rest with zeros, so nothing of an earlier path remains in the buffer, and
    // the last byte is never written and stays zero.
    std::strncpy(file_, initial, sizeof file_ - 1);
    // Kept in a member because the record holds only a pointer, which must stay good until the
    // dialog has ended.
    folder_ = dir_.Path() + "GData";
    OpenFileName ofn;
    ofn.lpstrFilter = kFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file_;
    ofn.nMaxFile = sizeof file_;
    ofn.lpstrInitialDir = folder_.c_str();
    ofn.lpstrTitle = "テスト";
    ofn.Flags = flags;
    return ofn;
  }
  void Hooked(OpenFileName& ofn, bool with_template = true) {
    // The template flag is set only along with a template; the hook flag alone asks for an empty
    // panel.
    ofn.Flags |= OFN_ENABLEHOOK | (with_template ? OFN_ENABLETEMPLATE : 0);
    ofn.lpfnHook = PanelHook;
    ofn.lpTemplateName = with_template ? kPanelTemplate : 0;
  }
  // The folder in the form the dialog gives its paths, so that expected paths can be built by
  // adding a slash and a name.
  std::string GData() const { return detail::NormalisePath(dir_.Path() + "GData", "/"); }

  // The rows the dialog shows, captured by a player step before the given actions.
  std::vector<std::string> rows_;
  void CaptureRows() {
    Hwnd d = GetOpenFileDialog();
    // An ASSERT leaves only this function; the script that called it goes on and still posts its
    // Cancel.
    ASSERT_NE(d, nullptr);
    rows_.clear();
    Hwnd list = GetDlgItem(d, kFileDialogList);
    int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[300];
      SendMessage(list, LB_GETTEXT, static_cast<WParam>(i), reinterpret_cast<LParam>(text));
      rows_.push_back(text);
    }
  }

  os_test::TempFolder dir_;
  char file_[260] = "";
  std::string folder_;
};

TEST_F(FileDialogTest, ListsFoldersThenFilesOfTheFilterWithoutRegardToCase) {
  OpenFileName ofn = Record("", OFN_EXPLORER | OFN_FILEMUSTEXIST);
  bool seen = false;
  // The script stays set for both runs below. It takes the rows once and cancels, and clearing the
  // flag arms it for the second run.
  headless::SetIdleScript([&] {
    if (seen || !GetOpenFileDialog()) return false;
    seen = true;
    CaptureRows();
    PostMessage(GetOpenFileDialog(), WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  EXPECT_FALSE(GetOpenFileName(&ofn));
  // Cancel and failure both answer false; only the extended error tells them apart, and it is 0
  // for Cancel.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // The parent comes first, then folders in brackets, then files. Sorted by bytes, the capital S
  // would put Save2.VKG before save1.vkg.
  EXPECT_EQ(rows_, (std::vector<std::string>{"[..]", "[Old]", "save1.vkg", "Save2.VKG"}));
  ASSERT_EQ(FileDialogLog().size(), 1u);
  const FileDialogCall& call = FileDialogLog()[0];
  EXPECT_FALSE(call.save);
  EXPECT_EQ(call.title, "テスト");
  EXPECT_EQ(call.filter, "ｹﾞｰﾑﾌｧｲﾙ(*.vkg)");
  EXPECT_FALSE(call.chosen);
  // The second filter shows every file.
  ofn = Record();
  // The index counts from 1, so 2 is the second pair of the filter string.
  ofn.nFilterIndex = 2;
  seen = false;
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_EQ(rows_,
            (std::vector<std::string>{"[..]", "[Old]", "notes.txt", "save1.vkg", "Save2.VKG"}));
}

TEST_F(FileDialogTest, SelectingTypingAndTheKeysChooseAFile) {
  // The expected path follows the name as it was typed: SAVE1.VKG comes back in capitals although
  // the file on disk is save1.vkg.
  struct Case {
    const char* what;
    std::vector<FileDialogAction> actions;
    bool chosen;
    std::string path;  // inside GData
  } cases[] = {
      {"select then OK", {Act::Select("Save2.VKG"), Act::Ok()}, true, "Save2.VKG"},
      {"select then Enter", {Act::Select("save1.vkg"), Act::Key(VK_RETURN)}, true, "save1.vkg"},
      {"double click", {Act::OpenFolder("save1.vkg")}, true, "save1.vkg"},
      {"typed in another case", {Act::Type("SAVE1.VKG"), Act::Ok()}, true, "SAVE1.VKG"},
      {"Escape", {Act::Select("save1.vkg"), Act::Key(VK_ESCAPE)}, false, ""},
      {"Cancel", {Act::Type("save1.vkg"), Act::Cancel()}, false, ""},
      {"a missing file is refused, then Cancel",
       {Act::Type("none.vkg"), Act::Ok(), Act::Cancel()},
       false,
       ""},
      {"into a folder and back out",
       {Act::OpenFolder("Old"), Act::OpenFolder(".."), Act::Select("save1.vkg"), Act::Ok()},
       true,
       "save1.vkg"},
      {"a typed folder opens",
       {Act::Type("Old"), Act::Ok(), Act::Select("save0.vkg"), Act::Ok()},
       true,
       "Old/save0.vkg"},
      {"a typed relative path",
       {Act::Type("Old\\save0.vkg"), Act::Key(VK_RETURN)},
       true,
       "Old/save0.vkg"},
  };
  for (const Case& c : cases) {
    OpenFileName ofn = Record("", OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    headless::PlayFileDialog(c.actions);
    EXPECT_EQ(GetOpenFileName(&ofn), c.chosen) << c.what;
    // Nothing may be left over: a dialog that ended too early would leave actions in the queue,
    // where the next case would play them.
    EXPECT_EQ(headless::PendingFileDialogActions(), 0u) << c.what;
    if (!c.chosen) continue;
    std::string want = GData() + "/" + c.path;
    EXPECT_EQ(std::string(file_), want) << c.what;
    // Both offsets count bytes from the start of the buffer, the first to just after the last
    // slash and the second to just after the last dot.
    EXPECT_EQ(ofn.nFileOffset, want.rfind('/') + 1) << c.what;
    EXPECT_EQ(std::string(file_ + ofn.nFileExtension), want.substr(want.rfind('.') + 1)) << c.what;
    EXPECT_EQ(FileDialogLog().back().path, want) << c.what;
  }
}

TEST_F(FileDialogTest, TheSaveDialogTakesANewNameButNotAMissingFolder) {
  OpenFileName ofn =
      Record("proposed.vkg", OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOTESTFILECREATE);
  // A name in a missing folder is refused by OK and by Enter; the dialog stays for a new name.
  headless::PlayFileDialog({Act::Type("nosuch\\x.vkg"), Act::Ok(), Act::Key(VK_RETURN),
                            Act::Type("「北部戦線」7ﾀｰﾝ.vkg"), Act::Ok()});
  ASSERT_TRUE(GetSaveFileName(&ofn));
  EXPECT_EQ(std::string(file_), GData() + "/「北部戦線」7ﾀｰﾝ.vkg");
  EXPECT_FALSE(dir_.Has("GData/「北部戦線」7ﾀｰﾝ.vkg"));  // nothing is made to test the name
  // The two refusals belong to the same run, so the log has one entry and not three.
  ASSERT_EQ(FileDialogLog().size(), 1u);
  EXPECT_TRUE(FileDialogLog()[0].save);
  EXPECT_EQ(FileDialogLog()[0].initial_name, "proposed.vkg");
}

TEST_F(FileDialogTest, TheHookSeesARealRunThroughItsPanel) {
  OpenFileName ofn = Record("", OFN_EXPLORER | OFN_FILEMUSTEXIST);
  Hooked(ofn);
  g_hook.refuse_file_ok = 1;
  Hwnd panel_text = nullptr;
  Rect dialog_rect, panel_rect;
  // Only looks and always answers false, as the queued actions drive the dialog. The windows must
  // be measured while they are up, and the text handle marks that this was done.
  headless::SetIdleScript([&] {
    if (panel_text || !GetOpenFileDialog()) return false;
    panel_text = GetDlgItem(g_hook.init_panel, kPanelText);
    GetWindowRect(GetOpenFileDialog(), &dialog_rect);
    GetWindowRect(g_hook.init_panel, &panel_rect);
    return false;
  });
  headless::PlayFileDialog({Act::Select("save1.vkg"), Act::OpenFolder("Old"),
                            Act::Select("save0.vkg"), Act::Ok(), Act::Ok()});
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_EQ(std::string(file_), GData() + "/Old/save0.vkg");
  // WM_INITDIALOG goes to the panel, a child of the dialog, with the record.
  ASSERT_NE(g_hook.init_panel, nullptr);
  EXPECT_NE(g_hook.init_parent, g_hook.init_panel);
  EXPECT_EQ(g_hook.init_param, reinterpret_cast<LParam>(&ofn));
  EXPECT_NE(panel_text, nullptr);
  EXPECT_TRUE(dialog_rect.Contains({panel_rect.left, panel_rect.top}));
  // Right and bottom lie just outside a rectangle, so the panel's last pixel is one less in each
  // direction.
  EXPECT_TRUE(dialog_rect.Contains({panel_rect.right - 1, panel_rect.bottom - 1}));
  EXPECT_EQ(panel_rect.Width(), DialogUnitsToPixelsX(280));
  // The notifications of the run, in order; the first OK was refused by the hook.
  // Selecting a folder's row leaves the name line as it was.
  EXPECT_EQ(g_hook.codes,
            (std::vector<uint32_t>{CDN_FOLDERCHANGE, CDN_SELCHANGE, CDN_SELCHANGE, CDN_FOLDERCHANGE,
                                   CDN_SELCHANGE, CDN_FILEOK, CDN_FILEOK}));
  EXPECT_EQ(g_hook.folders, (std::vector<std::string>{GData(), GData() + "/Old"}));
  // One entry for each selection, then one for each OK. Selecting the row of Old repeats
  // save1.vkg, save0.vkg is then selected, and the last two are the refused OK and the accepted
  // one.
  EXPECT_EQ(g_hook.specs, (std::vector<std::string>{"save1.vkg", "save1.vkg", "save0.vkg",
                                                    "save0.vkg", "save0.vkg"}));
  // The buffer already holds the full path at CDN_FILEOK, so the hook can judge it before it
  // accepts.
  EXPECT_EQ(g_hook.file_ok_paths.front(), GData() + "/Old/save0.vkg");
  // A template set: the hook also gets the panel's own messages.
  EXPECT_FALSE(g_hook.other_messages.empty());
}

TEST_F(FileDialogTest, AHookAloneGetsAnEmptyPanelAndTheNotifications) {
  OpenFileName ofn = Record("", OFN_EXPLORER | OFN_FILEMUSTEXIST);
  // False leaves out the template, yet the hook must still get a panel and the same notifications.
  Hooked(ofn, false);
  headless::PlayFileDialog({Act::Select("save1.vkg"), Act::Ok()});
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_NE(g_hook.init_panel, nullptr);
  EXPECT_EQ(g_hook.codes, (std::vector<uint32_t>{CDN_FOLDERCHANGE, CDN_SELCHANGE, CDN_FILEOK}));
}

TEST_F(FileDialogTest, TheDialogWithItsPanelFitsTheSmallestDesktopAndKeepsItsSize) {
  SetDesktopSize(640, 480);
  headless::Init();
  wintest::RegisterProbe();
  OpenFileName ofn = Record("", OFN_EXPLORER | OFN_FILEMUSTEXIST);
  Hooked(ofn);
  g_hook.resize_on_init = true;
  Rect shown;
  bool shot = false;
  headless::SetIdleScript([&] {
    if (shot || !GetOpenFileDialog()) return false;
    shot = true;
    GetWindowRect(GetOpenFileDialog(), &shown);
    SetDlgItemText(g_hook.init_panel, kPanelText, "一行目\r\n二行目");
    // Paints at once, so that the picture below has the text just set.
    UpdateWindow(GetOpenFileDialog());
    EXPECT_TRUE(headless::Screenshot(std::string(TZ2_BINARY_DIR) + "/file_dialog_640.png"));
    return false;
  });
  headless::PlayFileDialog({Act::Cancel()});
  EXPECT_FALSE(GetOpenFileName(&ofn));
  // The hook moved the dialog to (30, 20) and asked for 100 x 80: it moved, its size stayed.
  EXPECT_EQ(shown.left, 30);
  EXPECT_EQ(shown.top, 20);
  EXPECT_EQ(shown.Width(), g_hook.parent_at_init.Width());
  EXPECT_EQ(shown.Height(), g_hook.parent_at_init.Height());
  EXPECT_LE(shown.Width(), 640);
  // The dialog stands at 20, so its height may be at most 460 here. The width is checked by
  // itself, as the move to 30 was the hook's wish.
  EXPECT_LE(shown.bottom, 480);
}

TEST_F(FileDialogTest, FailuresAnswerFalseWithTheirExtendedError) {
  // A child template that is not in the store.
  OpenFileName ofn = Record();
  Hooked(ofn);
  ofn.lpTemplateName = 999;
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_FINDRESFAILURE);
  // A run that fails over its template is logged all the same, with its error.
  ASSERT_EQ(FileDialogLog().size(), 1u);
  EXPECT_EQ(FileDialogLog()[0].error, CDERR_FINDRESFAILURE);
  // No file buffer.
  ofn = Record();
  ofn.lpstrFile = nullptr;
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
  // A path longer than the buffer: the dialog ends, the buffer is as it was.
  ofn = Record("keep");
  // The name save1.vkg alone has 9 bytes, so no full path to it can fit in 8.
  ofn.nMaxFile = 8;
  headless::PlayFileDialog({Act::Select("save1.vkg"), Act::Ok()});
  EXPECT_FALSE(GetOpenFileName(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
  EXPECT_STREQ(file_, "keep");
  // A later good run clears the error.
  ofn = Record();
  headless::PlayFileDialog({Act::Cancel()});
  EXPECT_FALSE(GetOpenFileName(&ofn));
  // The error is that of the latest run; the one before had left FNERR_BUFFERTOOSMALL.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

// In a folder named in Japanese (stored in UTF-8 on disk, as every Linux desktop names it) the
// location line shows the name as the player reads it, while the file chosen there is the path
// on disk, which opens.
TEST_F(FileDialogTest, TheLocationLineShowsAJapaneseFolderAsThePlayerReadsIt) {
  // Written as escapes so that the bytes are UTF-8 whatever encoding the compiler gives to plain
  // literals.
  const std::string on_disk = "\xE4\xBD\x9C\xE6\x88\xA6";  // 作戦 in UTF-8
  dir_.Put(on_disk + "/save3.vkg", "f");
  OpenFileName ofn = Record();
  // A named string, as the record keeps only the pointer to its characters.
  const std::string folder = dir_.Path() + on_disk;
  ofn.lpstrInitialDir = folder.c_str();
  std::string location;
  headless::SetIdleScript([&] {
    if (!location.empty() || !GetOpenFileDialog()) return false;
    location = GetWindowTextString(GetDlgItem(GetOpenFileDialog(), kFileDialogFolderText));
    return true;
  });
  headless::PlayFileDialog({Act::Select("save3.vkg"), Act::Ok()});
  ASSERT_TRUE(GetOpenFileName(&ofn));
  headless::SetIdleScript(nullptr);
  EXPECT_EQ(location, detail::NormalisePath(dir_.Path(), "/") + "/作戦");
  EXPECT_EQ(std::string(file_), detail::NormalisePath(folder, "/") + "/save3.vkg");
  // The path must lead to the file on disk, which it would not if the name as shown had been put
  // into it.
  EXPECT_EQ(os::GetPathKind(file_), os::PathKind::kFile);
}

TEST_F(FileDialogTest, AMissingInitialFolderStartsInTheProgramFolder) {
  OpenFileName ofn = Record();
  ofn.lpstrInitialDir = "NoSuchFolder";
  // GData can be opened as a row only because the dialog started in the folder above it, the one
  // SetUp made the program's folder.
  headless::PlayFileDialog({Act::OpenFolder("GData"), Act::Select("save1.vkg"), Act::Ok()});
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_EQ(std::string(file_), GData() + "/save1.vkg");
}

TEST(FileDialogPaths, NormaliseJoinAndMatch) {
  using detail::NormalisePath;
  // The base counts only for a relative path. Trailing separators go, steps above the root stay at
  // the root, and a path with a drive letter comes out with backslashes.
  struct Case {
    const char* path;
    const char* base;
    const char* want;
  } cases[] = {
      {"/a/b/", "/", "/a/b"},
      {"/a\\b\\\\c\\", "/", "/a/b/c"},
      {"x\\y", "/base/", "/base/x/y"},
      {"../up", "/base/dir", "/base/up"},
      {"/../..", "/", "/"},
      {"E:\\GData\\", "/", "E:\\GData"},
      {"E:/a/./b/..", "/", "E:\\a"},
      {"sub", "E:\\GData", "E:\\GData\\sub"},
      {"\x83\x5C"
       "x",
       "/f",
       "/f/\x83\x5C"
       "x"},  // "ソ" ends in the backslash byte
  };
  for (const Case& c : cases) EXPECT_EQ(NormalisePath(c.path, c.base), c.want) << c.path;
  EXPECT_TRUE(detail::IsRootPath("/"));
  EXPECT_TRUE(detail::IsRootPath("E:\\"));
  EXPECT_FALSE(detail::IsRootPath("/a"));
  EXPECT_EQ(detail::NameOffsetOf("/a/bc.vkg"), 3u);
  // There is no extension, so the offset is the length, 7; the dot in the folder's name does not
  // count.
  EXPECT_EQ(detail::ExtensionOffsetOf("/a.d/bc"), 7u);

  // A question mark takes one character, be it one byte or two, the pattern *.* takes names
  // without a dot, and an empty list of patterns takes every name.
  struct Match {
    const char* name;
    std::vector<std::string> patterns;
    bool match;
  } matches[] = {
      {"save1.vkg", {"*.vkg"}, true},
      {"SAVE1.VKG", {"*.vkg"}, true},
      {"save1.vkg.txt", {"*.vkg"}, false},
      {"a.vkg", {"?.vkg"}, true},
      {"ab.vkg", {"?.vkg"}, false},
      {"北.vkg", {"?.vkg"}, true},
      {"noext", {"*.*"}, true},
      {"x.txt", {"*.vkg", "*.txt"}, true},
      {"x.bmp", {"*.vkg", "*.txt"}, false},
      {"any", {}, true},
      {"\x82\x61.vkg",
       {"\x82\x41.vkg"},
       false},  // letters inside double-byte characters are not folded
  };
  for (const Match& m : matches)
    EXPECT_EQ(detail::MatchesFilter(m.name, {"", m.patterns}), m.match) << m.name;
  // Patterns are split at the semicolon and the space after it is dropped. The second label has an
  // empty pattern, which gives a filter without patterns.
  std::vector<detail::FileFilter> parsed = detail::ParseFileFilters("A\0*.a; *.b\0B\0\0");
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0].patterns, (std::vector<std::string>{"*.a", "*.b"}));
  EXPECT_TRUE(parsed[1].patterns.empty());
}

}  // namespace win_file_dialog_test_cases
