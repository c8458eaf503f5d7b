// A window's DC, given back to the window system at the end of the scope.
#pragma once

#include "platform/win/win.h"

namespace win {

class WindowDc {
 public:
  explicit WindowDc(Hwnd hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(hwnd_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  gdi::Hdc get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  Hwnd hwnd_;
  gdi::Hdc dc_;
};

}  // namespace win
