// The window system's hot path: composing and presenting a 1024 x 768 desktop.
#include "bench/bench_case.h"

#include "platform/gdi/gdi.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace {

win::LResult FillProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_PAINT) {
    win::PaintStruct ps;
    win::Hdc dc = win::BeginPaint(h, &ps);
    win::Rect c;
    win::GetClientRect(h, &c);
    // The brush is made anew for each paint and must be deleted again, or every repaint would
    // leave one behind.
    gdi::Hbrush b = gdi::CreateSolidBrush(gdi::Rgb(30, 90, 160));
    gdi::FillRect(dc, &c, b);
    gdi::DeleteObject(b);
    win::EndPaint(h, &ps);
    return 0;
  }
  return win::DefWindowProc(h, m, wp, lp);
}

void BM_PresentFrameHeadless(benchmark::State& state) {
  win::SetDesktopSize(1024, 768);
  win::headless::Init();
  win::WndClass wc;
  wc.lpfnWndProc = FillProc;
  wc.lpszClassName = "BenchWindow";
  win::RegisterClass(wc);
  win::Hwnd frame = win::CreateWindowEx(0, "BenchWindow", "frame", win::WS_OVERLAPPEDWINDOW, 0, 0,
                                        1024, 768, nullptr, nullptr, nullptr, nullptr);
  win::ShowWindow(frame, win::SW_SHOWMAXIMIZED);
  // Each popup is 120 further right and 90 further down than the last, less than its 400 x 300
  // size, so neighbours overlap. The fourth starts at (420, 310) and ends at (820, 610), still
  // inside the desktop.
  for (int i = 0; i < 4; ++i)
    win::CreateWindowEx(0, "BenchWindow", "pop", win::WS_POPUP | win::WS_VISIBLE, 60 + i * 120,
                        40 + i * 90, 400, 300, frame, nullptr, nullptr, nullptr);
  // Pending messages are handled here, before the timing starts, so the loop measures composing
  // the desktop and not the creation of its windows.
  win::headless::RunUntilIdle();
  for (auto _ : state) {
    const gdi::Surface& desk = win::ComposeDesktop();
    benchmark::DoNotOptimize(desk.bits());
  }
  win::ShutdownPlatform();
}
TZ2_BENCHMARK(BM_PresentFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
