#include "ui/wipe_transitions.h"

#include "core/messages.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "platform/win/win.h"

namespace {

// How far the wipe has got; all 0 at the start of a wipe, except the counters of effect 1
// (which start at 1) and the sweep step of effect 3 (3).
struct Progress {
  int i = 1, j = 1;                    // effect 1: the rectangle's half-size in cells
  int row = 0;                         // effect 2
  int p = 0, s = 3, phase = 0;         // effect 3: position, step in strips, sweep
  int a = 0, b = 0;                    // effect 4: the lattice's column and row offsets
  int bx = 0, by = 0;                  // effect 5: how wide the blinds are
  int px = 0, py = 0, nx = 0, ny = 0;  // effect 6
};

struct Wipe {
  DibPicture* destination = nullptr;
  DibPicture* source = nullptr;
  int columns = 0, rows = 0;
  int stride_x = 0, stride_y = 0;
  int offset_x = 0, offset_y = 0;
  int key = SPRITE_KEY_INDEX;
  Progress progress;
};
Wipe g_wipe;

// The source's size and the cell size, read at every tick.
struct Grid {
  int width, height;  // W, H
  int w, h;           // cell width and height
};

Grid ReadGrid() {
  Grid g{0, 0, 0, 0};
  if (g_wipe.source != nullptr) {
    g.width = g_wipe.source->GetWidth();
    g.height = g_wipe.source->GetHeight();
  }
  if (g_wipe.columns != 0) g.w = g.width / g_wipe.columns;
  if (g_wipe.rows != 0) g.h = g.height / g_wipe.rows;
  return g;
}

// Whether the effect gets to its end with this grid: otherwise it would divide by zero, loop
// for ever within one tick, or never complete.
bool CanComplete(int effect, const Grid& g) {
  const Wipe& s = g_wipe;
  if (s.columns < 1 || s.rows < 1 || g.w < 1 || g.h < 1) return false;
  switch (effect) {
    case 4:
    case 6:
      return s.stride_x >= 1 && s.stride_y >= 1;
    case 5:
      return (s.columns == 1 ? s.stride_x <= g.width : s.stride_x >= 1) &&
             (s.rows == 1 ? s.stride_y <= g.height : s.stride_y >= 1);
    default:
      return true;
  }
}

// One keyed copy from the source at (sx, sy) to the destination at (dx, dy), clipped to both
// pictures (a piece reaching left of or above the source keeps its part inside).
void Copy(int dx, int dy, int w, int h, int sx, int sy) {
  PictureCopy c{dx, dy, w, h, sx, sy};
  if (!ClipToBothPictures(c, g_wipe.destination, g_wipe.source)) return;
  BlitKeyed(g_wipe.destination, c.dx, c.dy, c.w, c.h, g_wipe.source, c.sx, c.sy, g_wipe.key);
}

void Repaint(win::Hwnd window) {
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}

void Repaint(win::Hwnd window, const win::Rect& r) {
  win::InvalidateRect(window, &r, false);
  win::UpdateWindow(window);
}

void Complete(win::Hwnd window) {
  win::KillTimer(window, TIMER_WIPE);
  win::PostMessage(window, UM_NEXT_STEP, 1, 0);
}

// The tick of a wipe that cannot complete: the whole source at once, then the end.
bool Refused(win::Hwnd window, int effect, const Grid& g) {
  if (CanComplete(effect, g)) return false;
  const int x = effect == 1 ? 0 : g_wipe.offset_x, y = effect == 1 ? 0 : g_wipe.offset_y;
  Copy(x, y, g.width, g.height, 0, 0);
  Repaint(window);
  Complete(window);
  return true;
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

intptr_t StartWipeEx(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                     uint32_t interval_ms, int columns, int rows, int stride_x, int stride_y,
                     int offset_x, int offset_y) {
  g_wipe.destination = destination;
  g_wipe.source = source;
  g_wipe.columns = columns;
  g_wipe.rows = rows;
  g_wipe.stride_x = stride_x;
  g_wipe.stride_y = stride_y;
  g_wipe.offset_x = offset_x;
  g_wipe.offset_y = offset_y;
  return StartWipe(window, effect, interval_ms);
}

intptr_t StartWipeStrided(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                          uint32_t interval_ms, int columns, int rows, int stride_x, int stride_y) {
  return StartWipeEx(window, destination, source, effect, interval_ms, columns, rows, stride_x,
                     stride_y, 0, 0);
}

intptr_t StartWipeGrid(win::Hwnd window, DibPicture* destination, DibPicture* source, int effect,
                       uint32_t interval_ms, int columns, int rows) {
  return StartWipeEx(window, destination, source, effect, interval_ms, columns, rows,
                     g_wipe.stride_x, g_wipe.stride_y, 0, 0);
}

intptr_t StartWipe(win::Hwnd window, int effect, uint32_t interval_ms) {
  g_wipe.progress = Progress{};
  win::TimerProc step = nullptr;
  switch (effect) {
    case 1:
      step = WipeCentreStep;
      break;
    case 2:
      step = WipeRowsStep;
      break;
    case 3:
      step = WipeSweepStep;
      break;
    case 4:
      step = WipeLatticeStep;
      break;
    case 5:
      step = WipeBlindsStep;
      break;
    case 6:
      step = WipeBlocksStep;
      break;
    default:
      return effect - 1;
  }
  return static_cast<intptr_t>(win::SetTimer(window, TIMER_WIPE, interval_ms, step));
}

void StopWipe(win::Hwnd window, int post) {
  win::KillTimer(window, TIMER_WIPE);
  if (post == 1) win::PostMessage(window, UM_NEXT_STEP, 0, 0);
}

void SetWipeKeyColor(int index) { g_wipe.key = index; }

void WipeCentreStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  const Grid g = ReadGrid();
  if (Refused(window, 1, g)) return;
  Progress& pr = g_wipe.progress;
  const int cx = g_wipe.columns == 1 ? g.width : g.width / 2;
  const int cy = g_wipe.rows == 1 ? g.height : g.height / 2;
  g_wipe.offset_x = cx;
  g_wipe.offset_y = cy;
  if (pr.i * g.w < g.width / 2) ++pr.i;
  if (pr.j * g.h < g.height / 2) ++pr.j;
  const int x = cx - pr.i * g.w, y = cy - pr.j * g.h;
  Copy(x, y, 2 * pr.i * g.w, 2 * pr.j * g.h, x, y);
  Repaint(window);
  if (pr.i * g.w >= g.width / 2 && pr.j * g.h >= g.height / 2) Complete(window);
}

void WipeRowsStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  const Grid g = ReadGrid();
  if (Refused(window, 2, g)) return;
  Progress& pr = g_wipe.progress;
  const int sy = pr.row * g.h;
  // One more cell than columns: the last covers what the division leaves over. Each cell is
  // repainted on its own, the rest of the window being as it was.
  for (int k = 0; k <= g_wipe.columns; ++k) {
    const int dx = g_wipe.offset_x + k * g.w, dy = g_wipe.offset_y + sy;
    Copy(dx, dy, g.w, g.h, k * g.w, sy);
    Repaint(window, win::Rect{dx, dy, dx + g.w, dy + g.h});
  }
  if (++pr.row >= g_wipe.rows) Complete(window);
}

void WipeSweepStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  const Grid g = ReadGrid();
  if (Refused(window, 3, g)) return;
  Progress& pr = g_wipe.progress;
  int limit, unit;
  if (g_wipe.columns != 1) {
    Copy(g_wipe.offset_x + pr.p, g_wipe.offset_y, g.w, g.h, pr.p, 0);
    pr.p += pr.s * g.w;
    limit = g.width;
    unit = g.w;
  } else {
    Copy(g_wipe.offset_x, g_wipe.offset_y + pr.p, g.w, g.h, 0, pr.p);
    pr.p += pr.s * g.h;
    limit = g.height;
    unit = g.h;
  }
  bool done = false;
  if (pr.p >= limit) {
    if (pr.phase == 2) {
      done = true;
    } else {
      // Back one strip before the forward ones.
      pr.p -= unit;
      pr.s = -3;
      pr.phase = 1;
    }
  } else if (pr.p < 0) {
    // Forward over the strips left.
    pr.p += 2 * unit;
    pr.s = 3;
    pr.phase = 2;
  }
  Repaint(window);
  if (done) Complete(window);
}

void WipeLatticeStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  const Grid g = ReadGrid();
  if (Refused(window, 4, g)) return;
  Progress& pr = g_wipe.progress;
  for (int r = pr.b; r <= g_wipe.rows; r += g_wipe.stride_y)
    for (int c = pr.a; c <= g_wipe.columns; c += g_wipe.stride_x)
      Copy(g_wipe.offset_x + c * g.w, g_wipe.offset_y + r * g.h, g.w, g.h, c * g.w, r * g.h);
  Repaint(window);
  if (++pr.b >= g_wipe.stride_y) {
    pr.b = 0;
    ++pr.a;
  }
  if (pr.a >= g_wipe.stride_x) Complete(window);
}

void WipeBlindsStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  Grid g = ReadGrid();
  if (Refused(window, 5, g)) return;
  Progress& pr = g_wipe.progress;
  const int ox = g_wipe.offset_x, oy = g_wipe.offset_y;
  if (g_wipe.columns != 1) {
    const int n = CeilDiv(g.width, g_wipe.stride_x);
    for (int k = 0; k < n; ++k) {
      const int x = pr.bx + k * g_wipe.stride_x;
      Copy(ox + x, oy, g.w, g.height, x, 0);
    }
  } else {
    pr.bx = g.width;
    g.w = 0;
  }
  if (g_wipe.rows != 1) {
    const int n = CeilDiv(g.height, g_wipe.stride_y);
    for (int k = 0; k < n; ++k) {
      const int y = pr.by + k * g_wipe.stride_y;
      Copy(ox, oy + y, g.width, g.h, 0, y);
    }
  } else {
    pr.by = g.height;
    g.h = 0;
  }
  Repaint(window, win::Rect{ox, oy, ox + g.width, oy + g.height});
  pr.bx += g.w;
  pr.by += g.h;
  if (pr.bx >= g_wipe.stride_x && pr.by >= g_wipe.stride_y) Complete(window);
}

void WipeBlocksStep(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  const Grid g = ReadGrid();
  if (Refused(window, 6, g)) return;
  Progress& pr = g_wipe.progress;
  const int sx = g_wipe.stride_x, sy = g_wipe.stride_y;
  const int ox = g_wipe.offset_x, oy = g_wipe.offset_y;
  int n = 0;
  if (pr.nx < sx / g.w && sx != 1) {
    pr.px += g.w;
    ++pr.nx;
  } else {
    pr.px += sx;
  }
  int x = pr.px - g.w;
  for (int k = 0; k <= pr.nx; ++k) {
    Copy(ox + x, oy, g.w, g.h, x, 0);
    ++n;
    x += sx - g.w;
  }
  if (pr.ny <= sy / g.h && sy != 1) {
    pr.py += g.h;
    ++pr.ny;
  } else {
    pr.py += sy;
  }
  int y = pr.py - g.h;
  while (n <= pr.ny) {
    Copy(ox, oy + y, g.w, g.h, 0, y);
    ++n;
    y += sy - g.h;
  }
  Repaint(window);
  if (pr.px / sx >= g.width / sx || pr.py / sy >= g.height / sy) Complete(window);
}

int GetWipeStrideX() { return g_wipe.stride_x; }
int GetWipeStrideY() { return g_wipe.stride_y; }

void ResetWipes() { g_wipe = Wipe{}; }

namespace {
const StateReset kUiWipeTransitionsReset(ResetStage::kAreas, ResetWipes);
}  // namespace
