// The real window's wait for events, ended by SIGTERM sent at many points of it: from just
// before the backend starts waiting to well inside the wait. Every signal must end the wait
// promptly (the backend turns it into the frame's forced close; without a frame, into the quit
// message). A signal that is not seen within two seconds is counted as lost, and the wait is
// then woken by hand so that the run goes on. Runs under an X server of its own
// (signal_wait_under_xvfb.sh); exit code 0 when no signal was lost.
//   signal_wait [TRIES]
#include <pthread.h>
#include <signal.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/win/desktop.h"
#include "platform/win/win.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> g_try{-1};   // the try whose wait has begun
std::atomic<int> g_seen{-1};  // the last try whose signal ended its wait

// Spins, not sleeps: a sleep's own delay would be longer than the gap the signal must hit.
void SpinFor(std::chrono::nanoseconds d) {
  const auto until = Clock::now() + d;
  while (Clock::now() < until) {}
}

std::chrono::nanoseconds DelayOf(int t) { return std::chrono::nanoseconds((t % 400) * 100); }

// True when the quit message of a signal is in the window system's queue (taken off it).
bool TakeQuit() {
  win::Message m;
  bool quit = false;
  while (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE))
    if (m.message == win::WM_QUIT) quit = true;
  return quit;
}

}  // namespace

int main(int argc, char** argv) {
  const int tries = argc > 1 ? std::atoi(argv[1]) : 2000;
  setenv("TZ2_BACKEND", "sdl", 1);
  win::RegisterSdlBackend();
  if (!win::InitPlatform()) return 2;
  win::Backend* backend = win::GetBackend();
  backend->PollEvents();  // the real window opens
  // The window's own first events (shown, exposed) drained before the tries begin.
  for (auto until = Clock::now() + std::chrono::milliseconds(500); Clock::now() < until;) {
    backend->PollEvents();
    SpinFor(std::chrono::microseconds(1000));
  }
  TakeQuit();

  const pthread_t main_thread = pthread_self();
  int lost = 0;
  std::thread sender([&] {
    for (int t = 0; t < tries; ++t) {
      while (g_try.load() != t) std::this_thread::yield();
      // From the moment the wait is about to begin, in steps of 100 ns up to 40 us, five times
      // over.
      SpinFor(DelayOf(t));
      pthread_kill(main_thread, SIGTERM);
      const auto sent = Clock::now();
      while (g_seen.load() != t && Clock::now() - sent < std::chrono::seconds(2))
        std::this_thread::yield();
      if (g_seen.load() != t) {
        ++lost;
        std::fprintf(stderr,
                     "try %d: SIGTERM %lld ns after the wait began was not seen within 2 s\n", t,
                     static_cast<long long>(DelayOf(t).count()));
        SDL_Event wake = {};
        wake.type = SDL_USEREVENT;
        while (g_seen.load() != t) {
          SDL_PushEvent(&wake);
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
      }
    }
  });
  for (int t = 0; t < tries; ++t) {
    g_try.store(t);
    bool quit = false;
    while (!quit) {
      backend->WaitEvents(UINT64_MAX);
      backend->PollEvents();
      quit = TakeQuit();
    }
    g_seen.store(t);
  }
  sender.join();
  std::printf("%d of %d signals sent at points of the wait were lost\n", lost, tries);
  win::ShutdownPlatform();
  return lost == 0 ? 0 : 1;
}
