#include "platform/av/movie.h"

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/av/ffmpeg_library.h"
#include "platform/av/media_window.h"
#include "platform/av/movie_decoder.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace av {
namespace {

struct Movie {
  MovieDecoder decoder;
  std::string path;
  MciDeviceId device = 0;
  gdi::Hbitmap frame = nullptr;  // 32-bit, top-down, the movie's size
  uint8_t* frame_bits = nullptr;
  bool playing = false;
  win::Hwnd notify = nullptr;
  int frames_shown = 0;
  bool at_opening_still = false;  // only the first frame, shown when the file was opened
  uint32_t style = 0;
};

struct MovieState {
  bool registered = false;
  MciDeviceId next_device = 0x1000;  // apart from the sequencer's ids
  std::map<win::Hwnd, std::unique_ptr<Movie>> windows;
};

MovieState& State() {
  static MovieState state;
  return state;
}

// The movie PrepareMovie opens on its own thread.
struct PreparedMovie {
  std::string path;
  std::future<std::unique_ptr<MovieDecoder>> opening;
};

PreparedMovie& Prepared() {
  static PreparedMovie prepared;
  return prepared;
}

// Into `decoder`, the movie prepared for `path`, when one was and it opened; false otherwise
// (nothing prepared, another path, or a file that would not open: the caller opens it itself,
// which gives the reason). Whatever was prepared is forgotten, its thread ended first.
bool TakePreparedMovie(const char* path, MovieDecoder* decoder) {
  PreparedMovie& p = Prepared();
  if (!p.opening.valid()) return false;
  std::unique_ptr<MovieDecoder> opened = p.opening.get();
  const bool same = p.path == path;
  p.path.clear();
  if (!same || opened == nullptr || !opened->is_open()) return false;
  decoder->Swap(*opened);
  return true;
}

Movie* FindMovie(win::Hwnd window) {
  auto& w = State().windows;
  auto it = w.find(window);
  return it == w.end() ? nullptr : it->second.get();
}

win::Hwnd WindowOfDevice(MciDeviceId id) {
  for (auto& [hwnd, m] : State().windows)
    if (m->device == id && id != 0) return hwnd;
  return nullptr;
}

void Settle(Movie& m, uint32_t code) {
  if (m.notify != nullptr) PostMediaNotify(m.notify, code, m.device);
  m.notify = nullptr;
}

void CloseMovie(Movie& m) {
  Settle(m, MCI_NOTIFY_ABORTED);
  m.playing = false;
  m.decoder.Close();
  if (m.frame != nullptr) gdi::DeleteObject(m.frame);
  m.frame = nullptr;
  m.frame_bits = nullptr;
  m.device = 0;
}

void StepMovies();

void ScheduleStep() {
  uint32_t delay = 0;
  for (auto& [hwnd, m] : State().windows)
    if (m->playing && (delay == 0 || m->decoder.frame_ms() < delay)) delay = m->decoder.frame_ms();
  if (delay == 0) {
    CancelMediaCall(MediaCall::kMovieFrame);
  } else {
    ScheduleMediaCall(MediaCall::kMovieFrame, delay, StepMovies);
  }
}

// Shows the next frame; at the end of the movie notifies and stops.
void ShowNextFrame(win::Hwnd hwnd, Movie& m) {
  m.at_opening_still = false;
  std::vector<uint32_t> pixels;
  if (m.decoder.NextFrame(&pixels)) {
    if (m.frame_bits != nullptr)
      std::copy(pixels.begin(), pixels.end(), reinterpret_cast<uint32_t*>(m.frame_bits));
    ++m.frames_shown;
    win::InvalidateRect(hwnd, nullptr, false);
    return;
  }
  m.playing = false;
  Settle(m, m.frames_shown > 0 ? MCI_NOTIFY_SUCCESSFUL : MCI_NOTIFY_FAILURE);
}

void StepMovies() {
  std::vector<win::Hwnd> playing;
  for (auto& [hwnd, m] : State().windows)
    if (m->playing) playing.push_back(hwnd);
  for (win::Hwnd hwnd : playing)
    if (Movie* m = FindMovie(hwnd)) ShowNextFrame(hwnd, *m);
  ScheduleStep();
}

win::LResult MovieWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case MCIWNDM_OPEN:
      return static_cast<win::LResult>(MCIWndOpen(hwnd, reinterpret_cast<const char*>(lp)));
    case MCIWNDM_GETDEVICEID:
      return static_cast<win::LResult>(MCIWndGetDeviceID(hwnd));
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = win::BeginPaint(hwnd, &ps);
      Movie* m = FindMovie(hwnd);
      if (dc != nullptr && m != nullptr && m->frame != nullptr) {
        gdi::Hdc mem = gdi::CreateCompatibleDC(dc);
        gdi::Hgdiobj old = gdi::SelectObject(mem, m->frame);
        gdi::BitBlt(dc, 0, 0, m->decoder.width(), m->decoder.height(), mem, 0, 0, gdi::SRCCOPY);
        gdi::SelectObject(mem, old);
        gdi::DeleteDC(mem);
      }
      win::EndPaint(hwnd, &ps);
      return 0;
    }
    case win::WM_ERASEBKGND: {
      Movie* m = FindMovie(hwnd);
      if (m != nullptr && m->frame != nullptr) return 1;
      break;
    }
    case win::WM_DESTROY: {
      auto& windows = State().windows;
      auto it = windows.find(hwnd);
      if (it != windows.end()) {
        CloseMovie(*it->second);
        windows.erase(it);
      }
      ScheduleStep();
      return 0;
    }
    default:
      break;
  }
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

bool RegisterMovieClass(win::Hinstance instance) {
  MovieState& s = State();
  // The window system may have been started again since (tests do so): ask it, not the flag.
  win::WndClass known;
  if (s.registered && win::GetClassInfo(instance, kMovieWindowClass, &known)) return true;
  win::WndClass wc;
  wc.lpfnWndProc = MovieWndProc;
  wc.hInstance = instance;
  wc.hbrBackground = gdi::GetStockObject(gdi::BLACK_BRUSH);
  wc.lpszClassName = kMovieWindowClass;
  s.registered = win::RegisterClass(wc) != 0;
  return s.registered;
}

}  // namespace

void PrepareMovie(const char* path) {
  if (path == nullptr) return;
  MovieDecoder none;
  TakePreparedMovie("", &none);  // the one before, forgotten once its thread has ended
  PreparedMovie& p = Prepared();
  p.path = path;
  p.opening = std::async(std::launch::async, [game_path = std::string(path)] {
    auto decoder = std::make_unique<MovieDecoder>();
    decoder->Open(game_path);
    return decoder;
  });
}

win::Hwnd MCIWndCreate(win::Hwnd parent, win::Hinstance instance, uint32_t style,
                       const char* file) {
  if (!RegisterMovieClass(instance)) return nullptr;
  // The MCIWnd flags share the low word of the style; the window itself takes the high word.
  uint32_t window_style = style & 0xFFFF0000u;
  win::Hwnd hwnd = win::CreateWindowEx(0, kMovieWindowClass, "", window_style, 0, 0, 160, 120,
                                       parent, nullptr, instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  auto movie = std::make_unique<Movie>();
  movie->style = style;
  State().windows[hwnd] = std::move(movie);
  if (file != nullptr && *file != '\0') MCIWndOpen(hwnd, file);
  return hwnd;
}

uint32_t MCIWndOpen(win::Hwnd window, const char* path) {
  Movie* m = FindMovie(window);
  if (m == nullptr) return MCIERR_INVALID_DEVICE_ID;
  CloseMovie(*m);
  if (path == nullptr) return MCIERR_FILE_NOT_FOUND;
  if (!TakePreparedMovie(path, &m->decoder) && !m->decoder.Open(path)) return MCIERR_FILE_NOT_FOUND;
  int w = m->decoder.width(), h = m->decoder.height();
  gdi::BitmapInfo info{};
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biBitCount = 32;
  m->frame = gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &m->frame_bits);
  if (m->frame == nullptr) {
    m->decoder.Close();
    return MCIERR_HARDWARE;
  }
  m->path = path;
  m->device = State().next_device++;
  m->frames_shown = 0;
  if (!(m->style & MCIWNDF_NOAUTOSIZEWINDOW)) {
    win::SetWindowPos(window, nullptr, 0, 0, w, h,
                      win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  }
  // The first frame is shown at once, as a still until the movie plays.
  ShowNextFrame(window, *m);
  m->at_opening_still = m->frames_shown == 1;
  return 0;
}

MciDeviceId MCIWndGetDeviceID(win::Hwnd window) {
  Movie* m = FindMovie(window);
  return m == nullptr ? 0 : m->device;
}

uint32_t PlayMovieDevice(MciDeviceId id, win::Hwnd notify) {
  win::Hwnd hwnd = WindowOfDevice(id);
  Movie* m = hwnd == nullptr ? nullptr : FindMovie(hwnd);
  if (m == nullptr) return MCIERR_INVALID_DEVICE_ID;
  Settle(*m, MCI_NOTIFY_SUPERSEDED);
  std::string path = m->path;
  m->notify = notify;
  // Played right after it was opened, the movie goes on from the first frame on show: opening
  // and probing the file again only to show the same frame once more took as long as the open.
  if (m->at_opening_still && !m->playing) {
    m->playing = true;
    ScheduleStep();
    return 0;
  }
  // Back to the first frame: reopen the stream when frames were read already.
  if (m->frames_shown > 0 || m->playing) {
    MovieDecoder none;
    TakePreparedMovie("", &none);  // a preparation still running ends before the decoder opens here
    if (!m->decoder.Open(path)) {
      m->notify = nullptr;
      if (notify != nullptr) PostMediaNotify(notify, MCI_NOTIFY_FAILURE, id);
      return MCIERR_INVALID_FILE;
    }
    m->frames_shown = 0;
  }
  m->playing = true;
  ShowNextFrame(hwnd, *m);
  ScheduleStep();
  return 0;
}

int MovieFramesShown(win::Hwnd window) {
  Movie* m = FindMovie(window);
  return m == nullptr ? 0 : m->frames_shown;
}

bool IsMoviePlaying(win::Hwnd window) {
  Movie* m = FindMovie(window);
  return m != nullptr && m->playing;
}

}  // namespace av
