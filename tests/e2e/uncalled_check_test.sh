#!/usr/bin/env bash
# The check of functions nothing calls (cmake/uncalled_check.py) on a small tree: a tree whose
# every function is called passes, in each of the ways a function is called (a call, a window
# procedure handed over, a callback in a table, a virtual function through its base, a macro's
# text, a template; a table's entry that points to a function is no function of its own); each
# newly added function that nothing calls fails it by name, and so does a function of the game
# that only the tests call, unless it is declared in a probe or the list of the game's
# remaining test surface names it.
set -euo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree/game" "$tree/tests" "$tree/cmake" "$tree/tools"
cat > "$tree/game/area.h" <<'CPP'
#pragma once
#include <functional>
namespace win { using WndProc = long (*)(void*, unsigned, long, long); }
namespace area {
int Used(int n);
template <typename T> T Twice(T v) { return v + v; }
inline int Half(int v) { return v / 2; }
long FrameProc(void* hwnd, unsigned msg, long wp, long lp);
void RegisterClass(const char* name, win::WndProc proc);
struct Handler { const char* name; void (*run)(); };
extern const Handler kHandlers[];
struct Reading { int value; };
struct Readings { Reading (*read)() = [] { return Reading{}; }; };
}  // namespace area
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void Paint() = 0;
  int Count() const { return count_; }
  void Step() { Advance(); }
 private:
  void Advance() { ++count_; }
  int count_ = 0;
};
class MapPainter : public Painter {
 public:
  void Paint() override;
};
#define AREA_TWICE(x) area::Twice(x)
CPP
cat > "$tree/game/area.cpp" <<'CPP'
#include "game/area.h"
#include <cstdio>
namespace area {
namespace {
// a comment naming Unused and a text "Unused()" do not count
int Local(int n) { return n * 3; }
void Announce() { std::puts("\"Unused\""); }
}  // namespace
int Used(int n) { return Local(n) + Half(n); }
long FrameProc(void*, unsigned, long, long) { return 0; }
void RegisterClass(const char*, win::WndProc) {}
const Handler kHandlers[] = {{"announce", &Announce}};
}  // namespace area
void MapPainter::Paint() { Step(); }
CPP
cat > "$tree/game/main.cpp" <<'CPP'
#include "game/area.h"
int main() {
  area::RegisterClass("Frame", area::FrameProc);
  MapPainter map;
  Painter* p = &map;
  p->Paint();
  area::kHandlers[0].run();
  area::Readings readings;
  readings.read();
  return area::Used(AREA_TWICE(1)) + p->Count();
}
CPP
cat > "$tree/tests/area_test.cpp" <<'CPP'
#include "game/area.h"
int Probe() { return area::Used(2); }
int main() { return Probe(); }
CPP

run() { python3 "$check" "$tree" "$@"; }
# passes(what): the tree as it stands passes
passes() {
  local out
  out=$(run 2>&1) || { echo "the check refused $1:"; echo "$out"; exit 1; }
}
# fails(what, words): the tree as it stands fails, with a line holding the words
fails() {
  local out
  if out=$(run 2>&1); then echo "the check passed $1"; exit 1; fi
  echo "$out" | grep -q -- "$2" || { echo "$1: expected \"$2\" in:"; echo "$out"; exit 1; }
}

run "$work/stamp" > /dev/null || { echo "the check refused a tree whose every function is called"; exit 1; }
test -f "$work/stamp"

# Each kind of function newly added and called from nowhere fails the check by name.
add() { cat > "$tree/$1"; }
add game/free.cpp <<'CPP'
#include "game/area.h"
namespace area {
int Unused(int n) { return Used(n); }
}  // namespace area
CPP
add game/inline.h <<'CPP'
#pragma once
inline int Leftover(int n) { return n + 1; }
CPP
add game/member.cpp <<'CPP'
class Gauge {
 public:
  int Value() const { return 1; }
  int Reset() const { return Value() + 1; }
};
int Read() { Gauge g; return g.Value(); }
CPP
add game/recursive.cpp <<'CPP'
int Countdown(int n) { return n > 0 ? Countdown(n - 1) : 0; }
CPP
add game/hidden.cpp <<'CPP'
void Draw();
struct Window {
  void Draw() {}
  void Paint() { Draw(); }
};
void Draw() {}
CPP
add game/local.cpp <<'CPP'
namespace {
int Spare() { return 4; }
}  // namespace
CPP
add game/virtual.cpp <<'CPP'
struct Shape {
  virtual ~Shape() = default;
  virtual int Area() const = 0;
};
struct Square : Shape {
  int Area() const override { return 4; }
};
CPP
if out=$(run 2>&1); then echo "the check passed functions nothing calls"; exit 1; fi
for line in "game/free.cpp:3: area::Unused" "game/inline.h:2: Leftover" "game/member.cpp:4: Gauge::Reset" \
    "game/recursive.cpp:1: Countdown" "game/hidden.cpp:1: Draw" "game/local.cpp:2: Spare" \
    "game/virtual.cpp:3: Shape::Area"; do
  echo "$out" | grep -q -- "^$line: nothing calls it" || { echo "\"$line\" not named in:"; echo "$out"; exit 1; }
done
for called in "Gauge::Value" "Window::Draw" "Window::Paint" "Square::Area" "area::Used"; do
  if echo "$out" | grep -q -- "$called: nothing"; then echo "$called named in:"; echo "$out"; exit 1; fi
done
rm "$tree"/game/{free,member,recursive,hidden,local,virtual}.cpp "$tree/game/inline.h"

# A function of the game that only the tests call belongs in a probe.
add game/gauge.h <<'CPP'
#pragma once
int GaugeReading();
CPP
add game/gauge.cpp <<'CPP'
#include "game/gauge.h"
int GaugeReading() { return 7; }
CPP
add tests/gauge_test.cpp <<'CPP'
#include "game/gauge.h"
int Reads() { return GaugeReading(); }
int main() { return Reads(); }
CPP
fails "a game function only the tests call" "GaugeReading: only tests/gauge_test.cpp call it"
printf '# the game'"'"'s remaining test surface\nGaugeReading  # game/gauge.h\n' > "$tree/cmake/TestOnlyFunctions.txt"
passes "a test-only function the list names"
add game/gauge_user.cpp <<'CPP'
#include "game/gauge.h"
int main() { return GaugeReading(); }
CPP
fails "a listed function the game calls now" "TestOnlyFunctions.txt: GaugeReading is no longer test surface"
rm "$tree/game/gauge_user.cpp" "$tree/cmake/TestOnlyFunctions.txt"
mv "$tree/game/gauge.h" "$tree/game/gauge_probe.h"
sed -i 's|game/gauge.h|game/gauge_probe.h|' "$tree/game/gauge.cpp" "$tree/tests/gauge_test.cpp"
passes "a test-only function declared in a probe"

# A program that needs a probe's function has it from the module's own header.
add tools/generator.cpp <<'CPP'
#include "game/gauge_probe.h"
int main() { return GaugeReading(); }
CPP
fails "a probe's function the generator calls" "GaugeReading: a test probe's, yet tools/generator.cpp call it"
echo "the uncalled check names each function nothing calls, and each game function only the tests call"
