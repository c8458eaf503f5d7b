// Choosing a game file through the real open and save dialogs, played by the headless player:
// the extension rules, a cancel, a name too long, and the hook and child template the load and
// save screens use for their preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/file_dialog_player.h"
#include "platform/headless/headless.h"
#include "platform/os/folder_list.h"
#include "platform/os/path.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog.h"
#include "platform/win/file_dialog_log_probe.h"
#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "tests/support/os_test_folder.h"
#include "ui/game_file_dialog.h"

namespace game_file_dialog_test_cases {

using win::headless::FileDialogAction;
using Act = FileDialogAction;

constexpr char kFilter[] = "ｹﾞｰﾑﾌｧｲﾙ(*.vkg)\0*.vkg\0";
constexpr int kPreviewPanel = 646;
constexpr int kPreviewText = 1059;

class GameFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::headless::Init();
    os::SetProgramFolderOverride(dir_.Path());
    InitProgramFolder(nullptr);
    dir_.Put("GData/save1.vkg", "a");
    dir_.Put("GData/a.txt", "b");
    win::ClearFileDialogLog();
    win::ClearMessageBoxLog();
    win::SetMessageBoxPolicy(win::AnswerAlways(win::IDOK));
    win::headless::ClearFileDialogActions();
    SetChosenFile("/before/map101.map");
    SetFileDialogHook(nullptr, 0);
  }
  void TearDown() override {
    win::headless::ClearFileDialogActions();
    win::SetMessageBoxPolicy(nullptr);
    SetFileDialogHook(nullptr, 0);
    ClearChosenFile();
    os::SetProgramFolderOverride("");
    win::ClearResources();
    win::ShutdownPlatform();
  }
  std::string GData() const { return dir_.Path() + "GData"; }
  int Choose(bool save, std::vector<FileDialogAction> actions, const char* initial = nullptr) {
    win::headless::PlayFileDialog(std::move(actions));
    std::string folder = GData();
    return ChooseGameFile(nullptr, nullptr, kFilter, initial, folder.c_str(), save ? 1 : 0);
  }

  os_test::TempFolder dir_;
};

TEST_F(GameFileDialogTest, TheSaveDialogGivesTheExtensionTheOpenDialogKeepsTheName) {
  struct Case {
    bool save;
    const char* typed;
    const char* chosen;  // inside GData
  } cases[] = {
      {true, "save1", "save1.vkg"},
      {true, "save1.VKG", "save1.VKG"},
      {true, "save1.txt", "save1.txt.vkg"},
      {true, "「北部戦線」7ﾀｰﾝ", "「北部戦線」7ﾀｰﾝ.vkg"},
      {true, "new.vkg", "new.vkg"},  // a save needs no file there yet
      {false, "save1.vkg", "save1.vkg"},
      {false, "a.txt", "a.txt"},  // kept, so the load screen can say it is no saved game
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Choose(c.save, {Act::Type(c.typed), Act::Ok()}), 1) << c.typed;
    std::string want = GData() + "/" + c.chosen;
    EXPECT_EQ(std::string(GetChosenFilePath()), want) << c.typed;
    EXPECT_EQ(std::string(GetChosenFileName()), c.chosen) << c.typed;
    EXPECT_EQ(std::string(GetChosenFileFolder()), GData() + "/") << c.typed;
  }
  const win::FileDialogCall& last = win::FileDialogLog().back();
  EXPECT_EQ(last.title, "ファイル選択");
  EXPECT_EQ(last.flags & win::OFN_FILEMUSTEXIST, win::OFN_FILEMUSTEXIST);
  EXPECT_EQ(win::FileDialogLog().front().flags & win::OFN_FILEMUSTEXIST, 0u);
}

TEST_F(GameFileDialogTest, TheOpenDialogWantsAnExistingFile) {
  // "save1" is refused (no such file); the user then picks the real one.
  ASSERT_EQ(Choose(false, {Act::Type("save1"), Act::Ok(), Act::Select("save1.vkg"), Act::Ok()}), 1);
  EXPECT_EQ(std::string(GetChosenFilePath()), GData() + "/save1.vkg");
}

TEST_F(GameFileDialogTest, ACancelLeavesTheChosenFileAndTheAdditions) {
  SetFileDialogHook(nullptr, 0);
  EXPECT_EQ(Choose(true, {Act::Type("other"), Act::Cancel()}, "proposed.vkg"), 0);
  EXPECT_STREQ(GetChosenFilePath(), "/before/map101.map");
  EXPECT_STREQ(GetChosenFileName(), "map101.map");
  EXPECT_EQ(win::FileDialogLog().back().initial_name, "proposed.vkg");
  EXPECT_EQ(Choose(false, {Act::Key(win::VK_ESCAPE)}), 0);
  EXPECT_STREQ(GetChosenFilePath(), "/before/map101.map");
}

// A name too long for a game file is refused with "ファイル名が長すぎます。" while the dialog stays
// open, so the player can type a shorter one: a path that with ".vkg" does not fit 259 bytes, a
// path longer than a chosen file can be at all, and a name whose form on the disk (UTF-8, with
// ".vkg" and the save's temporary ".tmp") is longer than the 255 bytes a file name may have.
TEST_F(GameFileDialogTest, ANameTooLongIsRefusedWithAMessageAndTheDialogStaysOpen) {
  const size_t folder = GData().size() + 1;
  // 259 bytes with ".vkg": it fits.
  const std::string fits(kPathBytes - 1 - 4 - folder, 'f');
  ASSERT_EQ(Choose(true, {Act::Type(fits), Act::Ok()}), 1);
  EXPECT_EQ(std::strlen(GetChosenFilePath()), kPathBytes - 1);
  EXPECT_TRUE(win::MessageBoxLog().empty());
  const std::string katakana(90, '\xB1');  // 90 half-width katakana: 270 bytes on the disk
  const std::string refused[] = {fits + "g", std::string(kPathBytes - folder, 'h'), katakana};
  for (const std::string& name : refused) {
    win::ClearMessageBoxLog();
    SetChosenFile("/before/map101.map");
    // Refused, then a short name in the same dialog.
    EXPECT_EQ(Choose(true, {Act::Type(name), Act::Ok(), Act::Type("short"), Act::Ok()}), 1)
        << name.size();
    ASSERT_EQ(win::MessageBoxLog().size(), 1u) << name.size();
    EXPECT_EQ(win::MessageBoxLog()[0].text, "ファイル名が長すぎます。");
    EXPECT_EQ(std::string(GetChosenFilePath()), GData() + "/short.vkg");
    // Refused, then the dialog cancelled: the chosen file is as it was.
    SetChosenFile("/before/map101.map");
    EXPECT_EQ(Choose(true, {Act::Type(name), Act::Ok(), Act::Cancel()}), 0);
    EXPECT_STREQ(GetChosenFilePath(), "/before/map101.map");
  }
}

// ---- The preview panel, as the load and save screens use it ---------------------------------

struct Preview {
  win::Hwnd panel = nullptr;
  std::vector<win::Msg> messages;
  std::vector<uint32_t> codes;
  std::string folder;
  std::vector<std::string> previewed;  // the files found at each selection
  win::Rect asked;                     // where the hook put the dialog
  int paints = 0;
};
Preview g_preview;

// A hook in the manner of the load screen: it takes the dialog's caption off, places the
// dialog, follows the folder, shows what the selected file is, and paints a mark above the text.
intptr_t PreviewHook(win::Hwnd panel, win::Msg m, win::WParam, win::LParam lp) {
  using namespace win;
  g_preview.messages.push_back(m);
  switch (m) {
    case WM_INITDIALOG: {
      g_preview.panel = panel;
      Hwnd dialog = GetParent(panel);
      SetWindowLong(dialog, GWL_STYLE,
                    GetWindowLong(dialog, GWL_STYLE) & ~static_cast<intptr_t>(WS_CAPTION));
      Rect client, text;
      GetClientRect(panel, &client);
      GetWindowRect(GetDlgItem(panel, kPreviewText), &text);
      int width = client.Width() + 2 * GetSystemMetrics(SM_CXDLGFRAME);
      int height = client.Height() + text.Height() + 2 * 12;
      Size d = GetDesktopSize();
      int x = (d.cx - client.Width()) / 2;
      int y = (d.cy - client.Height() - (text.Height() + 24)) / 2 - 60;
      g_preview.asked = {x, y, x + width, y + height};
      SetWindowPos(dialog, nullptr, x, y, width, height, 0);
      return 0;
    }
    case WM_NOTIFY: {
      auto* n = reinterpret_cast<OfNotify*>(lp);
      g_preview.codes.push_back(n->hdr.code);
      char buffer[260];
      if (n->hdr.code == CDN_FOLDERCHANGE) {
        SendMessage(GetParent(panel), CDM_GETFOLDERPATH, sizeof buffer,
                    reinterpret_cast<LParam>(buffer));
        g_preview.folder = buffer;
      }
      if (n->hdr.code == CDN_SELCHANGE) {
        SendMessage(GetParent(panel), CDM_GETSPEC, sizeof buffer, reinterpret_cast<LParam>(buffer));
        std::string path = g_preview.folder + "\\" + buffer;
        if (*buffer && os::GetPathKind(path) == os::PathKind::kFile) {
          g_preview.previewed.push_back(buffer);
          SetDlgItemText(panel, kPreviewText, std::string("北部戦線\r\n") + buffer);
          InvalidateRect(panel, nullptr, true);
        }
      }
      return 0;
    }
    case WM_PAINT: {
      ++g_preview.paints;
      PaintStruct ps;
      Hdc dc = BeginPaint(panel, &ps);
      Rect text;
      GetWindowRect(GetDlgItem(panel, kPreviewText), &text);
      Point top{text.left, text.top};
      ScreenToClient(panel, &top);
      Rect mark{8, top.y - 4 + 4, 8 + 120, top.y - 4 + 64};
      gdi::Hbrush red = gdi::CreateSolidBrush(gdi::Rgb(255, 0, 0));
      gdi::FillRect(dc, &mark, red);
      gdi::DeleteObject(red);
      EndPaint(panel, &ps);
      return 0;
    }
    default:
      return 0;
  }
}

class PreviewPanelTest : public GameFileDialogTest,
                         public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().first, GetParam().second);
    GameFileDialogTest::SetUp();
    g_preview = Preview{};
    dir_.Put("GData/save2.vkg", "b");
    win::DialogTemplate panel;
    panel.style = win::WS_CHILD;
    panel.cx = 280;
    panel.cy = 80;
    panel.font_face = "ＭＳ Ｐゴシック";
    panel.font_points = 9;
    panel.items.push_back(
        {"EDIT", "", kPreviewText, win::ES_MULTILINE | win::ES_READONLY, 158, 0, 115, 73});
    win::RegisterDialogTemplate(kPreviewPanel, panel);
  }
  void TearDown() override {
    GameFileDialogTest::TearDown();
    win::SetDesktopSize(1024, 768);
  }
};

TEST_P(PreviewPanelTest, TheHookFillsItsPanelInsideTheDialog) {
  auto [width, height] = GetParam();
  win::Rect dialog, panel;
  std::string text;
  bool looked = false;
  std::string shot =
      std::string(TZ2_BINARY_DIR) + "/game_file_dialog_" + std::to_string(width) + ".png";
  win::headless::SetIdleScript([&] {
    win::Hwnd d = win::GetOpenFileDialog();
    if (looked || !d || g_preview.previewed.size() < 2) return false;
    looked = true;
    win::GetWindowRect(d, &dialog);
    win::GetWindowRect(g_preview.panel, &panel);
    text = win::GetWindowTextString(win::GetDlgItem(g_preview.panel, kPreviewText));
    win::UpdateWindow(d);
    EXPECT_TRUE(win::headless::Screenshot(shot));
    return false;
  });
  SetFileDialogHook(PreviewHook, kPreviewPanel);
  ASSERT_EQ(Choose(false, {Act::Select("save1.vkg"), Act::Select("save2.vkg"), Act::Ok()}), 1);
  win::headless::SetIdleScript(nullptr);
  EXPECT_EQ(std::string(GetChosenFileName()), "save2.vkg");
  // Every message of the panel reached the hook, WM_INITDIALOG before the notifications.
  auto& seen = g_preview.messages;
  auto init = std::find(seen.begin(), seen.end(), win::WM_INITDIALOG);
  EXPECT_LT(init, std::find(seen.begin(), seen.end(), win::WM_NOTIFY));
  EXPECT_NE(std::find(seen.begin(), seen.end(), win::WM_DESTROY), seen.end());
  EXPECT_GT(g_preview.paints, 0);
  EXPECT_EQ(g_preview.codes, (std::vector<uint32_t>{win::CDN_FOLDERCHANGE, win::CDN_SELCHANGE,
                                                    win::CDN_SELCHANGE, win::CDN_FILEOK}));
  EXPECT_EQ(g_preview.previewed, (std::vector<std::string>{"save1.vkg", "save2.vkg"}));
  EXPECT_EQ(text, "北部戦線\r\nsave2.vkg");
  // The hook placed the dialog; it kept its size, on the desktop, with the panel inside.
  EXPECT_EQ(dialog.left, std::max(0, std::min(g_preview.asked.left, width - dialog.Width())));
  EXPECT_EQ(dialog.top, std::max(0, std::min(g_preview.asked.top, height - dialog.Height())));
  EXPECT_GT(dialog.Height(), g_preview.asked.Height());
  EXPECT_LE(dialog.right, width);
  EXPECT_LE(dialog.bottom, height);
  EXPECT_TRUE(dialog.Contains({panel.left, panel.top}));
  EXPECT_TRUE(dialog.Contains({panel.right - 1, panel.bottom - 1}));
  // The one-shot additions are gone after the choice: the next dialog has no panel, and the
  // preview hook hears nothing of it (the dialog's own name check is its only hook).
  const size_t codes_before = g_preview.codes.size();
  win::headless::PlayFileDialog({Act::Cancel()});
  ChooseGameFile(nullptr, "x", kFilter, nullptr, nullptr, 0);
  EXPECT_EQ(g_preview.codes.size(), codes_before);
  EXPECT_EQ(win::FileDialogLog().back().template_id, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, PreviewPanelTest,
                         ::testing::Values(std::pair{640, 480}, std::pair{800, 600},
                                           std::pair{1024, 768}));

TEST_F(GameFileDialogTest, AHookWithoutATemplateGetsOnlyTheNotifications) {
  g_preview = Preview{};
  SetFileDialogHook(PreviewHook, 0);
  ASSERT_EQ(Choose(false, {Act::Select("save1.vkg"), Act::Ok()}), 1);
  EXPECT_EQ(g_preview.messages, (std::vector<win::Msg>(3, win::WM_NOTIFY)));
  EXPECT_EQ(g_preview.codes,
            (std::vector<uint32_t>{win::CDN_FOLDERCHANGE, win::CDN_SELCHANGE, win::CDN_FILEOK}));
  // Without a hook the proc answers 0 to everything.
  SetFileDialogHook(nullptr, kPreviewPanel);
  EXPECT_EQ(ChooseGameFileHookProc(nullptr, win::WM_NOTIFY, 0, 0), 0);
}

}  // namespace game_file_dialog_test_cases
