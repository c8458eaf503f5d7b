// What one window or dialog owns, made when it is created and freed when it is destroyed.
//
// A window procedure opens with
//     WindowState<MyState> state(hwnd, msg, lp);
// On WM_NCCREATE the state is made from the creation record (MyState(const win::CreateStruct&)),
// so what a window needs at creation travels in lpCreateParams, never in file globals. The state
// lives in the window's user value; the guard frees it when the procedure returns from
// WM_NCDESTROY. Before creation and after destruction `state` is empty.
//
// A window destroyed from inside one of its own handlers (its creation, or a handler that runs a
// modal loop: a box it raised let the game close) keeps its state until that outer handler has
// returned, so code after the modal call never touches freed memory; the window's user value is
// cleared at once, so no later message finds the state. The layer keeps it
// (win::ReleaseAfterWindowCalls); code after a modal call asks win::IsWindow whether the window
// still lives before it goes on with the window itself.
//
// A dialog procedure opens with
//     DialogState<MyState> state(hwnd, msg, lp);
// and the state is made on WM_INITDIALOG from the dialog's parameter (MyState(win::LParam)).
#pragma once

#include "platform/win/win.h"
#include "platform/win/window_calls.h"

namespace detail {

template <class T, int kIndex>
class StateGuard {
 public:
  T* get() const { return state_; }
  T* operator->() const { return state_; }
  T& operator*() const { return *state_; }
  explicit operator bool() const { return state_ != nullptr; }

  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;
  ~StateGuard() {
    if (!free_at_end_) return;
    win::SetWindowLong(hwnd_, kIndex, 0);
    Release(state_);
  }

 protected:
  StateGuard(win::Hwnd hwnd, win::Msg msg) : hwnd_(hwnd) {
    state_ = reinterpret_cast<T*>(win::GetWindowLong(hwnd, kIndex));
    free_at_end_ = msg == win::WM_NCDESTROY && state_ != nullptr;
  }
  void Adopt(T* state) {
    // A state replaced while a handler holds it is freed when that handler has returned.
    Release(
        reinterpret_cast<T*>(win::SetWindowLong(hwnd_, kIndex, reinterpret_cast<intptr_t>(state))));
    state_ = state;
  }

 private:
  void Release(T* state) {
    if (state != nullptr) win::ReleaseAfterWindowCalls(hwnd_, [state] { delete state; });
  }

  win::Hwnd hwnd_;
  T* state_ = nullptr;
  bool free_at_end_ = false;
};

}  // namespace detail

template <class T>
class WindowState : public detail::StateGuard<T, win::GWL_USERDATA> {
 public:
  WindowState(win::Hwnd hwnd, win::Msg msg, win::LParam lp)
      : detail::StateGuard<T, win::GWL_USERDATA>(hwnd, msg) {
    if (msg == win::WM_NCCREATE && lp != 0)
      this->Adopt(new T(*reinterpret_cast<const win::CreateStruct*>(lp)));
  }
};

template <class T>
class DialogState : public detail::StateGuard<T, win::DWL_USER> {
 public:
  DialogState(win::Hwnd hwnd, win::Msg msg, win::LParam lp)
      : detail::StateGuard<T, win::DWL_USER>(hwnd, msg) {
    if (msg == win::WM_INITDIALOG) this->Adopt(new T(lp));
  }
};
