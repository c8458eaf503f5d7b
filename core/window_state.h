// What one window or dialog owns, made when it is created and freed when it is destroyed.
//
// A window procedure opens with
//     WindowState<MyState> state(hwnd, msg, lp);
// On WM_NCCREATE the state is made from the creation record (MyState(const win::CreateStruct&)),
// so what a window needs at creation travels in lpCreateParams, never in file globals. The state
// lives in the window's user value; the guard frees it when the procedure returns from
// WM_NCDESTROY. Before creation and after destruction `state` is empty.
//
// A window destroyed from inside one of its own handlers (a modal screen it runs is closed with
// the game, say) keeps its state until that outer handler has returned, so code after the
// modal call never touches freed memory; the window's user value is cleared at once, so no
// later message finds the state.
//
// A dialog procedure opens with
//     DialogState<MyState> state(hwnd, msg, lp);
// and the state is made on WM_INITDIALOG from the dialog's parameter (MyState(win::LParam)).
#pragma once

#include "platform/win/win.h"

namespace detail {

// The activations of a state's window procedure that are running, and whether the window was
// destroyed meanwhile: one table for every window of the program.
void EnterWindowState(const void* state);
// Ends an activation; true when it was the last one of a state whose window was destroyed,
// which the caller then frees.
bool LeaveWindowState(const void* state, bool destroyed);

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
    if (free_at_end_) win::SetWindowLong(hwnd_, kIndex, 0);
    if (state_ != nullptr && LeaveWindowState(state_, free_at_end_)) delete state_;
  }

 protected:
  StateGuard(win::Hwnd hwnd, win::Msg msg) : hwnd_(hwnd) {
    state_ = reinterpret_cast<T*>(win::GetWindowLong(hwnd, kIndex));
    free_at_end_ = msg == win::WM_NCDESTROY && state_ != nullptr;
    if (state_ != nullptr) EnterWindowState(state_);
  }
  void Adopt(T* state) {
    T* old = reinterpret_cast<T*>(win::SetWindowLong(hwnd_, kIndex, reinterpret_cast<intptr_t>(state)));
    if (old != nullptr && old == state_) {
      // Replaced while this activation holds it: freed when its last activation ends.
      if (LeaveWindowState(old, true)) delete old;
    } else {
      delete old;
    }
    state_ = state;
    EnterWindowState(state_);
  }

 private:
  win::Hwnd hwnd_;
  T* state_ = nullptr;
  bool free_at_end_ = false;
};

}  // namespace detail

template <class T>
class WindowState : public detail::StateGuard<T, win::GWL_USERDATA> {
 public:
  WindowState(win::Hwnd hwnd, win::Msg msg, win::LParam lp) : detail::StateGuard<T, win::GWL_USERDATA>(hwnd, msg) {
    if (msg == win::WM_NCCREATE && lp != 0) this->Adopt(new T(*reinterpret_cast<const win::CreateStruct*>(lp)));
  }
};

template <class T>
class DialogState : public detail::StateGuard<T, win::DWL_USER> {
 public:
  DialogState(win::Hwnd hwnd, win::Msg msg, win::LParam lp) : detail::StateGuard<T, win::DWL_USER>(hwnd, msg) {
    if (msg == win::WM_INITDIALOG) this->Adopt(new T(lp));
  }
};
