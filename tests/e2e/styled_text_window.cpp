// A real window through the SDL backend showing a picture in the game colours with Japanese
// text drawn by DrawStyledText, as the game's screens draw theirs. The screenshot script looks
// at it under an X server of its own; closing the window ends the program with exit code 0.
#include <cstdio>
#include <memory>

#include "core/data_paths.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 120;
std::unique_ptr<DibPicture> g_picture;

void DrawPicture(win::Hwnd hwnd) {
  g_picture = std::make_unique<DibPicture>(hwnd, kWidth, kHeight, GetGameColorTable());
  gdi::Hdc dc = gdi::CreateCompatibleDC(nullptr);
  gdi::Hgdiobj old = gdi::SelectObject(dc, g_picture->GetBitmap());
  gdi::Rect all{0, 0, kWidth, kHeight};
  gdi::Hbrush ground = gdi::CreateSolidBrush(gdi::Rgb(24, 40, 72));
  gdi::FillRect(dc, &all, ground);
  DrawStyledText(dc, 16, 16, "作戦行動を開始します。", 20, 0, 1, 2);
  DrawStyledText(dc, 16, 64, "第３機甲師団、前進せよ", 20, 0, 1, 8);
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  gdi::DeleteObject(ground);
}

win::LResult ShowcaseProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      DrawPicture(hwnd);
      return 0;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = win::BeginPaint(hwnd, &ps);
      gdi::Hdc mem = gdi::CreateCompatibleDC(dc);
      gdi::Hgdiobj old = gdi::SelectObject(mem, g_picture->GetBitmap());
      SelectGamePalette(dc);
      gdi::BitBlt(dc, 0, 0, kWidth, kHeight, mem, 0, 0, gdi::SRCCOPY);
      gdi::SelectObject(mem, old);
      gdi::DeleteDC(mem);
      win::EndPaint(hwnd, &ps);
      return 0;
    }
    case win::WM_CLOSE:
      win::DestroyWindow(hwnd);
      return 0;
    case win::WM_DESTROY:
      g_picture.reset();
      win::PostQuitMessage(0);
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

int main() {
  win::RegisterSdlBackend();
  if (!win::InitPlatform()) return 1;
  InitProgramFolder(nullptr);
  win::WndClass wc;
  wc.lpfnWndProc = ShowcaseProc;
  wc.lpszClassName = "StyledTextWindow";
  if (!win::RegisterClass(wc)) return 1;
  // The game colours come from the sample set's palette.mbm, as the frame loads them.
  win::Hwnd hidden = win::CreateWindowEx(0, "StyledTextWindow", "", win::WS_POPUP, 0, 0, 1, 1,
                                         nullptr, nullptr, nullptr, nullptr);
  char path[kPathBytes];
  LoadGamePalette(hidden, MakeProgramPath("palette.mbm", path));
  win::Size screen = win::GetDesktopSize();
  win::Hwnd w = win::CreateWindowEx(0, "StyledTextWindow", "", win::WS_POPUP | win::WS_VISIBLE,
                                    (screen.cx - kWidth) / 2, (screen.cy - kHeight) / 2, kWidth,
                                    kHeight, hidden, nullptr, nullptr, nullptr);
  if (w == nullptr) return 1;
  win::Message m;
  while (win::GetMessage(&m, nullptr, 0, 0)) {
    win::TranslateMessage(&m);
    win::DispatchMessage(&m);
  }
  win::ShutdownPlatform();
  return static_cast<int>(m.wParam);
}
