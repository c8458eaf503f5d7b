// Stand-in until the battle viewer's model view lands: a plain child window of the owner that
// shows the background stretched, remembers what it was told and sends UM_REALFIGHT_CLOSED to
// its owner when it is destroyed. The model itself is not drawn.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/stand_in_log.h"
#include "media/bitmap_file.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/os/file.h"
#include "platform/win/win.h"
#include "realfight/battle_tables.h"
#include "realfight/model_view.h"

namespace {

constexpr const char* kViewClass = "ModelViewStandIn";

ModelViewRecord g_view;
win::Hwnd g_owner = nullptr;
gdi::Object g_background;

// Paints the background and, on destruction, clears the module's state and tells the owner.
win::LResult ModelViewProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_PAINT: {
      win::PaintStruct ps;
      const gdi::Hdc dc = win::BeginPaint(hwnd, &ps);
      win::Rect r;
      win::GetClientRect(hwnd, &r);
      if (g_background) {
        // The bitmap's own size is the source rectangle, so the whole picture is stretched over
        // the client area, whatever its proportions.
        gdi::Bitmap info;
        gdi::GetObject(g_background.get(), &info);
        gdi::MemoryDc memory(dc);
        gdi::Selection picked(memory.get(), g_background.get());
        gdi::StretchBlt(dc, 0, 0, r.Width(), r.Height(), memory.get(), 0, 0, info.bmWidth, info.bmHeight,
                        gdi::SRCCOPY);
      } else {
        gdi::PatBlt(dc, 0, 0, r.Width(), r.Height(), gdi::BLACKNESS);
      }
      win::EndPaint(hwnd, &ps);
      return 0;
    }
    // Reports the background as erased: WM_PAINT covers the whole client area anyway, and erasing
    // first would flicker.
    case win::WM_ERASEBKGND:
      return 1;
    case win::WM_DESTROY: {
      // The owner is copied and the state cleared before the message goes out, so a handler that
      // opens a new view at once finds the window null and does not have its new state wiped
      // afterwards.
      const win::Hwnd owner = g_owner;
      g_view.window = nullptr;
      g_owner = nullptr;
      g_background.Reset();
      if (owner != nullptr && win::IsWindow(owner)) win::SendMessage(owner, UM_REALFIGHT_CLOSED, 0, 0);
      return 0;
    }
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

bool EnsureViewClass() {
  win::WndClass known;
  // Registering a name twice fails, so a class that is already known counts as success.
  if (win::GetClassInfo(GetAppInstance(), kViewClass, &known)) return true;
  win::WndClass wc;
  wc.lpfnWndProc = ModelViewProc;
  wc.hInstance = GetAppInstance();
  wc.lpszClassName = kViewClass;
  return win::RegisterClass(wc) != 0;
}

}  // namespace

int OpenModelView(win::Hwnd owner) {
  RecordStandInCall("OpenModelView");
  if (g_view.window != nullptr || !EnsureViewClass()) return 0;
  // Set before the window is created, because ModelViewProc already receives messages during
  // creation; taken back below if creation fails.
  g_owner = owner;
  g_view.window = win::CreateWindowEx(0, kViewClass, "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 640, 480, owner,
                                      nullptr, GetAppInstance(), nullptr);
  if (g_view.window == nullptr) g_owner = nullptr;
  return g_view.window != nullptr ? 1 : 0;
}

int ReadUnitComRecord(int model, int32_t pose[6], int32_t spin[6]) {
  // Both arrays are zeroed first, so every return of 0 leaves zeros in them.
  std::fill(pose, pose + 6, 0);
  std::fill(spin, spin + 6, 0);
  char path[kPathBytes];
  BuildReakBackPath("unitcom.xxt", path);
  const os::FileHandle file = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) return 0;
  // At most 1 MiB is read; anything beyond that in a larger file is not searched.
  std::string text(std::min<uint32_t>(os::GetFileSize(file), 1u << 20), '\0');
  uint32_t done = 0;
  const bool read = os::ReadFile(file, text.data(), static_cast<uint32_t>(text.size()), &done);
  os::CloseHandle(file);
  if (!read) return 0;
  for (size_t at = 0; at < done;) {
    // Without a further newline, find gives npos and the minimum gives done. With 20 bytes and a
    // newline at 12, the lines are 0 to 11 and 13 to 19, then at is 21 and the loop ends.
    const size_t end = std::min<size_t>(text.find('\n', at), done);
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    // A line counts only with ten numbers, the first being model + 1: model 0 takes the line that
    // starts with 1. v[0] is compared only after all ten were read.
    int v[10];
    if (std::sscanf(line.c_str(), "%d %d %d %d %d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                    &v[7], &v[8], &v[9]) != 10 || v[0] != model + 1)
      continue;
    // Numbers two to seven are the pose. The last three go to spin[3] to spin[5], where
    // SetModelSpin reads them; spin[0] to spin[2] stay zero.
    std::copy(v + 1, v + 7, pose);
    std::copy(v + 7, v + 10, spin + 3);
    return 1;
  }
  return 0;
}

int MoveViewer(const win::Rect& rect) {
  // The place is recorded even when there is no window to move and the call returns 0.
  g_view.place = rect;
  if (g_view.window == nullptr) return 0;
  win::SetWindowPos(g_view.window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                    win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOREDRAW);
  return 1;
}

int ShowModelNumber(int n) {
  g_view.model = std::clamp(n, 0, 500);
  RecordStandInCall("ShowModelNumber", g_view.model);
  return 1;
}

int SetViewerBackground(const char* path) {
  char name[kPathBytes];
  // A null path becomes an empty name, and a path too long for the buffer is cut.
  std::snprintf(name, sizeof name, "%s", path != nullptr ? path : "");
  // The previous picture is dropped even if the load fails; the view then paints black.
  g_background.Reset(LoadBitmapPath(g_view.window, name));
  if (g_view.window != nullptr) win::InvalidateRect(g_view.window, nullptr, false);
  return g_background ? 1 : 0;
}

int SetModelCamera(int x, int y, int z, int angle_x, int angle_y, int angle_z) {
  const int32_t v[6] = {x, y, z, angle_x, angle_y, angle_z};
  std::copy(v, v + 6, g_view.camera);
  return 1;
}

int SetModelPose(int x, int y, int z, int angle_x, int angle_y, int angle_z) {
  const int32_t v[6] = {x, y, z, angle_x, angle_y, angle_z};
  std::copy(v, v + 6, g_view.pose);
  return 1;
}

int RunViewerTimers(int on) {
  // Only 1 is recorded as on, but the caller gets its own value back: 2 records 0 and returns 2.
  g_view.timers = on == 1 ? 1 : 0;
  return on;
}

int SetModelSpin(const int32_t record[6]) {
  std::copy(record + 3, record + 6, g_view.spin);
  return 1;
}

int StartModelSpin() {
  g_view.spin_started = 1;
  return 1;
}

int CloseViewer() {
  if (g_view.window == nullptr) return 0;
  // WM_DESTROY is handled inside this call, so on return g_view.window is already null and the
  // owner has been told.
  win::DestroyWindow(g_view.window);
  return 1;
}

const ModelViewRecord& GetModelViewRecord() { return g_view; }

void ResetModelView() {
  g_view = ModelViewRecord{};
  g_owner = nullptr;
  g_background.Reset();
}
