// The layer's own message box on arbitrary text: the first bytes give the desktop's size and the
// box's buttons, the rest is the text. The box lies wholly on the desktop, its text's place
// within the box, and every line it shows within that place; a text shown whole keeps every
// byte, one cut short ends in "...".
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_env.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/controls.h"
#include "platform/win/desktop.h"
#include "platform/win/message_box.h"
#include "platform/win/system_boxes.h"
#include "platform/win/win.h"

namespace {
constexpr const char* kTarget = "box";
constexpr int kTextId = 100;

std::vector<std::string> Lines(const std::string& text) {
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

std::string Joined(const std::string& text) {
  std::string out;
  for (const std::string& line : Lines(text)) out += line;
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  if (size < 4) return 0;
  const int width = 640 + (data[0] | data[1] << 8) % 1025;
  const int height = 480 + data[2] % 128 * 4;
  const uint32_t type = data[3] % 6;  // MB_OK to MB_RETRYCANCEL
  const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

  win::SetDesktopSize(width, height);
  win::headless::Init();
  win::SetMessageBoxPolicy(nullptr);
  win::SetMessageBoxPresenter(win::ShowSystemMessageBox);
  bool seen = false;
  win::Rect box{}, place_on_desktop{}, place{};
  std::string shown;
  std::vector<int> widths;
  win::headless::SetIdleScript([&] {
    const win::Hwnd dialog = win::GetActiveWindow();
    const win::Hwnd item = dialog ? win::GetDlgItem(dialog, kTextId) : nullptr;
    if (item == nullptr) return false;
    seen = true;
    win::GetWindowRect(dialog, &box);
    win::GetWindowRect(item, &place_on_desktop);
    win::GetClientRect(item, &place);
    shown = win::GetWindowTextString(item);
    win::Hdc dc = win::GetDC(item);
    gdi::Hgdiobj old = gdi::SelectObject(dc, win::detail::ControlFont(item));
    for (const std::string& line : Lines(shown)) {
      gdi::Size sz{};
      gdi::GetTextExtentPoint32(dc, line.data(), static_cast<int32_t>(line.size()), &sz);
      widths.push_back(sz.cx);
    }
    gdi::SelectObject(dc, old);
    win::ReleaseDC(item, dc);
    // The first button of every type: one of them ends the box.
    for (int id : {win::IDOK, win::IDABORT, win::IDYES, win::IDRETRY})
      win::PostMessage(dialog, win::WM_COMMAND, static_cast<win::WParam>(id), 0);
    win::headless::SetIdleScript(nullptr);
    return true;
  });
  win::MessageBox(win::GetDesktopWindow(), text, "ヴァルコンテルザーン２", type);
  win::headless::SetIdleScript(nullptr);
  win::SetMessageBoxPresenter(nullptr);
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDABORT));

  fuzz::Check(seen, kTarget, "no box came up");
  const std::string where =
      " (desktop " + std::to_string(width) + " x " + std::to_string(height) + ")";
  fuzz::Check(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height, kTarget,
              "the box reaches past the desktop" + where);
  fuzz::Check(place_on_desktop.left >= box.left && place_on_desktop.right <= box.right &&
                  place_on_desktop.top >= box.top && place_on_desktop.bottom <= box.bottom,
              kTarget, "the text's place reaches past the box" + where);
  for (int w : widths)
    fuzz::Check(w <= place.right, kTarget, "a line is wider than its place" + where);
  const bool cut = shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0 &&
                   Joined(shown) != Joined(text);
  fuzz::Check(cut || Joined(shown) == Joined(text), kTarget, "the box lost or changed a byte");
  return 0;
}
