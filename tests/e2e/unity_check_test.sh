#!/usr/bin/env bash
# The unity build's check (cmake/unity_check.py) on a unit of three small files: the third uses a
# constant that the first declares for itself (as the comment window's text size once met the
# battle preview's), and the second only words of its own; a unit that a stale configuration
# left behind is not read.
set -euo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src" "$work/build/lib.dir/Unity"
cat > "$work/src/preview.cpp" <<'CPP'
#define PREVIEW_ROWS 3
namespace {
constexpr int kTextSize = 14, kRows = PREVIEW_ROWS;
struct Sheet { int w; };
enum class Mode { kPlain, kBold };
int Height(int rows) { return rows * kTextSize; }
}  // namespace
int PreviewHeight() { return Height(kRows); }
CPP
cat > "$work/src/quiet.cpp" <<'CPP'
namespace {
int Width(int columns) { return columns * 6; }
}  // namespace
int QuietWidth() { return Width(42); }
CPP
cat > "$work/src/comment.cpp" <<'CPP'
namespace layout { constexpr int kTextSize = 12; }
namespace {
using namespace layout;
// a comment naming Height and a text "kBold" do not count
int Typed() { return kTextSize; }
}  // namespace
int CommentTyped() { return Typed(); }
CPP
unit() { printf '#include "%s"\n' "$@" > "$work/build/lib.dir/Unity/$name"; }
name=unity_0_cxx.cxx unit "$work/src/preview.cpp" "$work/src/quiet.cpp" "$work/src/comment.cpp"
echo "build lib.dir/Unity/unity_0_cxx.cxx.o" > "$work/build/build.ninja"
if out=$(python3 "$check" "$work/src" "$work/build" 2>&1); then
  echo "the check passed a unit whose last file meets the first's kTextSize"; exit 1
fi
echo "$out" | grep -q "^comment.cpp: meets kTextSize of preview.cpp" || { echo "unexpected: $out"; exit 1; }
if echo "$out" | grep -q "^quiet.cpp"; then echo "quiet.cpp named: $out"; exit 1; fi
# each kind of file-local name: a macro, a struct, an enumerator, a function
for word in PREVIEW_ROWS Sheet kPlain Height; do
  printf 'int Use() { return %s; }\n' "$word" > "$work/src/user.cpp"
  name=unity_0_cxx.cxx unit "$work/src/preview.cpp" "$work/src/user.cpp"
  python3 "$check" "$work/src" "$work/build" > /dev/null 2>&1 && { echo "$word not found"; exit 1; }
done
# the same files in a unit of a stale configuration only: passes, and writes the stamp
mv "$work/build/lib.dir/Unity/unity_0_cxx.cxx" "$work/build/lib.dir/Unity/unity_7_cxx.cxx"
python3 "$check" "$work/src" "$work/build" "$work/stamp"
test -f "$work/stamp"
echo "the unity check names the file that meets another's names, and only it"
