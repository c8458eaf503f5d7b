#!/usr/bin/env bash
# The include table of the architecture document (cmake/include_matrix.py) on a tree of three
# small areas: the lines from each area into the others are counted, an area's own includes and
# the platform's are not, the check refuses a document whose table is one line out of date, and
# --write puts in the table that then passes.
set -euo pipefail
script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cmake" "$work/low" "$work/mid/sub" "$work/top" "$work/docs"
cat > "$work/cmake/Layers.cmake" <<'CMAKE'
set(TZ2_AREA_ORDER
  low
  mid  # a comment after an area
  top)
CMAKE
printf '#include "low/a.h"\n#include "platform/win/win.h"\n' > "$work/mid/m.cpp"
printf '  #  include "low/b.h"\n#include "mid/own.h"\n' > "$work/mid/sub/s.h"
printf '#include "mid/m.h"\n#include "low/a.h"\n#include <vector>\n' > "$work/top/t.cpp"
printf '#include "low/a.h"\n' > "$work/top/notes.txt"
expected='| from \ into | low | mid | top |
|---|---|---|---|
| low | – | 0 | 0 |
| mid | 2 | – | 0 |
| top | 1 | 1 | – |'
printed=$(python3 "$script" "$work")
if [[ "$printed" != "$expected" ]]; then
  echo "the table counted is not the one expected:"; echo "$printed"; exit 1
fi
printf 'Before.\n\n<!-- include-matrix -->\n%s\n<!-- /include-matrix -->\n\nAfter.\n' \
  "${expected/| top | 1 | 1 |/| top | 1 | 0 |}" > "$work/docs/a.md"
if python3 "$script" "$work" --check "$work/docs/a.md" > "$work/out.txt"; then
  echo "a table one line out of date passed the check"; exit 1
fi
grep -q -- '--write' "$work/out.txt" || { echo "the refusal does not say how to mend it"; exit 1; }
python3 "$script" "$work" --write "$work/docs/a.md"
python3 "$script" "$work" --check "$work/docs/a.md"
head -1 "$work/docs/a.md" | grep -qx 'Before.' && tail -1 "$work/docs/a.md" | grep -qx 'After.' ||
  { echo "--write changed the text around the table"; exit 1; }
echo "the include table is counted, checked and written"
