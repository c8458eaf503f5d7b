#!/usr/bin/env bash
# The check of functions nothing calls (cmake/uncalled_check.py) on a small tree, read with clang:
# a tree whose every function is called passes, in each of the ways a function is called (a call,
# a window procedure handed over, a callback in a table, a virtual function through its base, a
# macro's text, a template, a reset handed to its registration, a list's hooks called through the
# list's template, a screen's functions a template finds by its arguments; a table's entry that
# points to a function is no function of its own). Each newly added function that nothing calls
# fails it by name, among them the three a reading by words passed: a member beside a called
# member of the same name in another class, an overload beside a called one, and a member whose
# name only another class's calls use. So does a function of the game that only the tests call,
# unless it is declared in a probe or the list of the game's remaining test surface names it.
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
int UseHooks();
int main() {
  area::RegisterClass("Frame", area::FrameProc);
  MapPainter map;
  Painter* p = &map;
  p->Paint();
  area::kHandlers[0].run();
  area::Readings readings;
  readings.read();
  return area::Used(AREA_TWICE(1)) + p->Count() + UseHooks();
}
CPP
# Called in the ways a template or a registration hides from a reading by words: a reset handed
# to its registration and one called in a lambda stored in a table of calls; a list's hooks that
# the list's window procedure calls through its template parameter (`Hooks::Create`); a screen's
# functions that a template finds beside its state's type, by the arguments; an override in a
# class template whose base depends on the template's parameters; a constructor template.
cat > "$tree/game/hooks.h" <<'CPP'
#pragma once
template <class Hooks>
long ListProc(int msg) { return msg == 1 ? Hooks::Create(msg) : Hooks::Rows(); }
template <class State>
bool ScreenProc(State* s) { return OpenScreen(s) && ShownPicture(s) != nullptr; }
struct Registration { explicit Registration(void (*reset)()) { reset(); } };
struct Calls { void (*reset_player)(int) = [](int) {}; };
Calls& GetCalls();
template <class Base>
struct Suite : Base { void Body() override {} };
struct Point { template <class A> Point(A a) : x(static_cast<double>(a)) {} double x; };
CPP
cat > "$tree/game/hooks.cpp" <<'CPP'
#include "game/hooks.h"
namespace lists {
namespace {
struct UnitHooks {
  static long Create(int n) { return n; }
  static long Rows() { return 2; }
};
struct PictureState { int shown = 1; };
bool OpenScreen(PictureState* s) { return s->shown != 0; }
const int* ShownPicture(PictureState* s) { return &s->shown; }
void ResetLists() {}
const Registration kReset(ResetLists);
}  // namespace
long UnitListProc(int msg) {
  PictureState s;
  return ListProc<UnitHooks>(msg) + ScreenProc(&s);
}
}  // namespace lists
Calls& GetCalls() { static Calls calls; return calls; }
void ResetPlayer() {}
void InstallCalls() { GetCalls().reset_player = [](int) { ResetPlayer(); }; }
struct Case { virtual ~Case() = default; virtual void Body() = 0; };
double Run() {
  Suite<Case> suite;
  Case& c = suite;
  c.Body();
  Point p(1);
  return p.x;
}
int UseHooks() { InstallCalls(); GetCalls().reset_player(0); return static_cast<int>(lists::UnitListProc(1) + Run()); }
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
  grep -q -- "$2" <<<"$out" || { echo "$1: expected \"$2\" in:"; echo "$out"; exit 1; }
}

out=$(run "$work/stamp" 2>&1) || { echo "the check refused a tree whose every function is called:"; echo "$out"; exit 1; }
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
void Repaint(Window& w) { w.Paint(); }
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
# A member nothing calls beside a called member of the same name in another class, an overload
# nothing calls beside a called one, and a member nothing calls whose name the tests call in a
# class of their own: each is named, with nothing calling it as its reason.
add game/turns.cpp <<'CPP'
class Scenario { public: int GetTurn() const { return 3; } };
class CaptureTally { public: int GetTurn() const { return 1; } };
int Turn() { Scenario s; return s.GetTurn(); }
CPP
add game/overload.cpp <<'CPP'
int Weigh(int n) { return n; }
int Weigh(int n, int m) { return n + m; }
int Scale() { return Weigh(2); }
CPP
add game/count.h <<'CPP'
#pragma once
struct Tally { int GetCount() const { return 0; } };
CPP
add tests/count_test.cpp <<'CPP'
#include "game/count.h"
struct Roster { int GetCount() const { return 1; } };
int Counted() { Roster r; Tally t; (void)t; return r.GetCount(); }
CPP
if out=$(run 2>&1); then echo "the check passed functions nothing calls"; exit 1; fi
for line in "game/free.cpp:3: area::Unused" "game/inline.h:2: Leftover" "game/member.cpp:4: Gauge::Reset" \
    "game/recursive.cpp:1: Countdown" "game/hidden.cpp:1: Draw" "game/local.cpp:2: Spare" \
    "game/virtual.cpp:3: Shape::Area" "game/turns.cpp:2: CaptureTally::GetTurn" \
    "game/overload.cpp:2: Weigh" "game/count.h:2: Tally::GetCount" "tests/count_test.cpp:3: Counted"; do
  grep -q -- "^$line: nothing calls it" <<<"$out" || { echo "\"$line\" not named in:"; echo "$out"; exit 1; }
done
for called in "Gauge::Value" "Window::Draw" "Window::Paint" "Square::Area" "area::Used" \
    "Scenario::GetTurn" "game/overload.cpp:1: Weigh" "Roster::GetCount"; do
  if grep -q -- "$called: nothing" <<<"$out"; then echo "$called named in:"; echo "$out"; exit 1; fi
done
if grep -q -- "Tally::GetCount: only" <<<"$out"; then echo "Tally::GetCount given the tests' calls of another class's:"; echo "$out"; exit 1; fi
rm "$tree"/game/{free,member,recursive,hidden,local,virtual,turns,overload}.cpp "$tree/game/inline.h" \
  "$tree/game/count.h" "$tree/tests/count_test.cpp"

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
