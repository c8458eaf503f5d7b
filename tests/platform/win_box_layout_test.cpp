// A message box fits the desktop at every screen size: a line too long for it wraps (a path
// between its folders, a Japanese text between two characters), no byte of the text is lost on
// the way, and the box with its text and buttons lies on the desktop. The shots of each box are
// kept in <build>/golden/box_layout_*.png for a look.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/system_boxes.h"
#include "tests/platform/win_test_util.h"
#include "tests/support/desktop_sizes.h"
#include "tests/support/golden.h"

namespace wintest {
namespace win_box_layout_test_cases {

// A program folder of 221 bytes in the folder message's own form, a disk error on a long
// path with '\' separators, a Japanese text without a separator, and a short text that stays
// as it is.
const std::string kLongFolder =
    "/home/player/games/strategy/collection-of-operations/second-edition/installed-copy/"
    "a-folder-with-a-rather-long-name/another-folder-with-an-even-longer-name/"
    "yet-another-folder-inside/and-one-more-level-of-folders/the-game/";
struct BoxText {
  const char* name;
  std::string text;
  const char* caption;
  uint32_t type;
  char separator;  // the separator each wrapped piece of the last line must end with (0: none)
};
const BoxText kTexts[] = {
    {"FolderTooLong",
     "ゲームのフォルダの名前が長すぎます（" + std::to_string(kLongFolder.size()) +
         " バイト）。\n259 バイトまでのフォルダに移してから起動してください。\n" + kLongFolder,
     "ヴァルコンテルザーン２", win::MB_OK | win::MB_ICONHAND, '/'},
    {"DiskErrorOnALongPath",
     "E:\\TZ2\\GData\\a-folder-with-a-rather-long-name\\another-folder-with-an-even-longer-name\\"
     "yet-another-folder-inside\\and-one-more-level\\AUTOSAVE.VKG",
     "デイスクエラー", win::MB_ABORTRETRYIGNORE, '\\'},
    {"JapaneseWithoutSeparators",
     "作戦地図の読み込みに失敗しました。データファイルが壊れているか、別の版のものです。ゲームを"
     "入れ直してから、もう一度作戦を始めてください。",
     "ヴァルコンテルザーン２", win::MB_OK, 0},
    {"Short", "よろしいですか？", "ヴァルコンテルザーン２", win::MB_OKCANCEL, 0},
};

struct Case {
  win::Size desktop;
  BoxText text;
};
std::vector<Case> Cases() {
  std::vector<Case> out;
  for (const win::Size& d : test_sizes::kDesktopSizes)
    for (const BoxText& t : kTexts) out.push_back({d, t});
  return out;
}

class BoxLayoutTest : public WinTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().desktop.cx, GetParam().desktop.cy);
    WinTest::SetUp();
    win::SetMessageBoxPolicy(nullptr);
    win::SetMessageBoxPresenter(win::ShowSystemMessageBox);
  }
  void TearDown() override {
    win::headless::SetIdleScript(nullptr);
    win::SetMessageBoxPresenter(nullptr);
    WinTest::TearDown();
  }
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

TEST_P(BoxLayoutTest, TheBoxFitsTheDesktopAndItsLongLinesWrap) {
  const Case& c = GetParam();
  win::Hwnd box = nullptr;
  win::Rect box_rect, text_rect;
  std::string shown;
  int widest = 0, text_width = 0;
  win::headless::SetIdleScript([&] {
    if (box != nullptr) return false;
    box = win::GetActiveWindow();
    win::Hwnd text = box ? win::GetDlgItem(box, 100) : nullptr;
    if (text == nullptr) return false;
    win::GetWindowRect(box, &box_rect);
    win::GetWindowRect(text, &text_rect);
    shown = win::GetWindowTextString(text);
    win::Rect client;
    win::GetClientRect(text, &client);
    text_width = client.Width();
    // Each line as the box's own font draws it.
    win::Hdc dc = win::GetDC(text);
    gdi::Hgdiobj old = gdi::SelectObject(dc, win::detail::ControlFont(text));
    for (const std::string& line : SplitLines(shown)) {
      gdi::Size sz;
      gdi::GetTextExtentPoint32(dc, line.data(), static_cast<int32_t>(line.size()), &sz);
      widest = std::max(widest, static_cast<int>(sz.cx));
    }
    gdi::SelectObject(dc, old);
    win::ReleaseDC(text, dc);
    std::error_code ec;
    std::filesystem::create_directories(golden::OutputPath(""), ec);
    win::WriteDesktopPng(golden::OutputPath("box_layout_" + std::string(c.text.name) + "_" +
                                            test_sizes::SizeName(c.desktop) + ".png"));
    win::PostMessage(box, win::WM_COMMAND, static_cast<win::WParam>(win::IDOK), 0);
    win::PostMessage(box, win::WM_COMMAND, static_cast<win::WParam>(win::IDABORT), 0);
    return true;
  });
  win::MessageBox(win::GetDesktopWindow(), c.text.text, c.text.caption, c.text.type);
  ASSERT_NE(box, nullptr);
  ASSERT_FALSE(shown.empty());

  // The box and its text on the desktop.
  EXPECT_GE(box_rect.left, 0);
  EXPECT_GE(box_rect.top, 0);
  EXPECT_LE(box_rect.right, c.desktop.cx);
  EXPECT_LE(box_rect.bottom, c.desktop.cy);
  EXPECT_GE(text_rect.left, box_rect.left);
  EXPECT_LE(text_rect.right, box_rect.right);
  EXPECT_LE(widest, text_width) << "a line is wider than its place in the box";

  // Nothing lost or changed: the lines shown, joined, are the text's lines.
  std::string joined_shown, joined_text;
  for (const std::string& l : SplitLines(shown)) joined_shown += l;
  for (const std::string& l : SplitLines(c.text.text)) joined_text += l;
  EXPECT_EQ(joined_shown, joined_text);

  // A path breaks after a separator: every piece of its line but the last ends with one.
  if (c.text.separator != 0) {
    const std::vector<std::string> text_lines = SplitLines(c.text.text);
    const std::vector<std::string> shown_lines = SplitLines(shown);
    if (std::string(c.text.name) == "FolderTooLong") {
      EXPECT_GT(shown_lines.size(), text_lines.size()) << "the path's line did not wrap";
    }
    for (size_t i = text_lines.size() - 1; i + 1 < shown_lines.size(); ++i)
      EXPECT_EQ(shown_lines[i].back(), c.text.separator) << shown_lines[i];
  }
  if (std::string(c.text.name) == "Short") { EXPECT_EQ(shown, c.text.text); }
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxLayoutTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.text.name) + "_" + test_sizes::SizeName(info.param.desktop);
});

// Every desktop width from 640 to 700 (the room less the box's frame is a multiple of 6 dialog
// pixels at 642, 648, ...): lines that fill the place to the last pixel, in a narrow and a wide
// font's letters, and a text of more lines than the desktop holds, cut with "..." at a full line.
// The box and every line it shows lie on the desktop, each line within the text's place.
TEST(BoxWidthTest, TheBoxAndEveryLineLieOnTheDesktopAtEveryWidth) {
  std::string letters, cut_short;
  for (int i = 0; i < 12; ++i) letters += "illmmwWabcdefghijkLMNOPQRSTUVWXYZ0123456789";
  for (int i = 0; i < 40; ++i)
    cut_short += "行" + std::to_string(i) + letters.substr(0, 250) + "\n";
  const std::string texts[] = {letters, "作戦" + letters, cut_short};
  for (int width = 640; width <= 700; ++width) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(::testing::Message()
                   << "desktop " << width << " x 480, text of " << text.size() << " bytes");
      win::SetDesktopSize(width, 480);
      win::headless::Init();
      win::SetMessageBoxPolicy(nullptr);
      win::SetMessageBoxPresenter(win::ShowSystemMessageBox);
      win::Rect box_rect{}, text_rect{}, place{};
      std::vector<int> line_widths;
      std::string shown;
      win::headless::SetIdleScript([&] {
        win::Hwnd box = win::GetActiveWindow();
        win::Hwnd item = box ? win::GetDlgItem(box, 100) : nullptr;
        if (item == nullptr) return false;
        win::GetWindowRect(box, &box_rect);
        win::GetWindowRect(item, &text_rect);
        win::GetClientRect(item, &place);
        shown = win::GetWindowTextString(item);
        win::Hdc dc = win::GetDC(item);
        gdi::Hgdiobj old = gdi::SelectObject(dc, win::detail::ControlFont(item));
        for (const std::string& line : SplitLines(shown)) {
          gdi::Size sz;
          gdi::GetTextExtentPoint32(dc, line.data(), static_cast<int32_t>(line.size()), &sz);
          line_widths.push_back(sz.cx);
        }
        gdi::SelectObject(dc, old);
        win::ReleaseDC(item, dc);
        if (width == 642) {  // kept for a look: the first width of the multiple of 6
          std::error_code ec;
          std::filesystem::create_directories(golden::OutputPath(""), ec);
          win::WriteDesktopPng(
              golden::OutputPath("box_width_642_" + std::to_string(&text - texts) + ".png"));
        }
        win::PostMessage(box, win::WM_COMMAND, static_cast<win::WParam>(win::IDOK), 0);
        win::headless::SetIdleScript(nullptr);
        return true;
      });
      win::MessageBox(win::GetDesktopWindow(), text, "ヴァルコンテルザーン２", win::MB_OK);
      win::headless::SetIdleScript(nullptr);
      win::SetMessageBoxPresenter(nullptr);
      ASSERT_FALSE(line_widths.empty());
      EXPECT_GE(box_rect.left, 0);
      EXPECT_LE(box_rect.right, width) << "the box reaches past the desktop";
      EXPECT_LE(box_rect.bottom, 480);
      for (size_t i = 0; i < line_widths.size(); ++i) {
        EXPECT_LE(line_widths[i], place.right) << "line " << i << " is wider than its place";
        EXPECT_LE(text_rect.left + line_widths[i], width)
            << "line " << i << " runs off the desktop";
      }
      if (text == cut_short) {
        EXPECT_EQ(shown.substr(shown.size() - 3), "...") << "the text was cut";
      }
    }
  }
  win::ShutdownPlatform();
}

}  // namespace win_box_layout_test_cases
}  // namespace wintest
