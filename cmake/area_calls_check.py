#!/usr/bin/env python3
"""Checks the order of the layers and areas where the linker sees it: in the object files. The
include check (cmake/CheckLayers.cmake) refuses a header of a higher area, but a lower area that
declares a higher area's function itself and calls it still compiles, and links, since the nine
areas are one library (tz2_areas). Here every symbol an object of the game leaves undefined must
be defined in its own layer or area, in one below it, or outside the game (the standard and
system libraries): a symbol that only a higher layer, a higher area or another area of the same
line of the order (cmake/Layers.cmake: TZ2_AREA_ORDER) defines is an upward call, and fails the
check with the object, the function or data it names and where that is defined.

    area_calls_check.py SOURCE_DIR BUILD_DIR [--layers cmake/Layers.cmake]

reads the objects the compile database of BUILD_DIR names for the files of SOURCE_DIR's game
folders (platform, core, model, the areas, shell) with nm, and exits 1 on an upward call.
"""
import json
import os
import re
import shlex
import subprocess
import sys

LAYERS = ('platform', 'core', 'model', 'areas', 'shell')


def read_order(layers_cmake):
  """The ranks of the game's parts from Layers.cmake: (rank, name) by the first folder of a path;
  the areas of one line of TZ2_AREA_ORDER share a rank."""
  with open(layers_cmake, encoding='utf-8') as f:
    text = f.read()
  m = re.search(r'set\(TZ2_AREA_ORDER\s+(.*?)\)', text, re.S)
  if not m:
    sys.exit(f'{layers_cmake}: no TZ2_AREA_ORDER')
  lines = []
  for line in m.group(1).split('\n'):
    line = line.split('#')[0].strip()
    for group in re.findall(r'"([^"]*)"|(\S+)', line):
      names = (group[0] or group[1]).split()
      if names:
        lines.append(names)
  ranks = {}
  rank = 0
  for layer in LAYERS:
    if layer == 'areas':
      for names in lines:
        for name in names:
          ranks[name] = rank
        rank += 1
    else:
      ranks[layer] = rank
      rank += 1
  return ranks


def objects_of(source_dir, build_dir, ranks):
  """The object of each game source the compile database names, with its part (the first folder
  of its path)."""
  with open(os.path.join(build_dir, 'compile_commands.json'), encoding='utf-8') as f:
    database = json.load(f)
  found = []
  for entry in database:
    source = os.path.relpath(os.path.join(entry['directory'], entry['file']), source_dir)
    part = source.split('/')[0]
    if part not in ranks:
      continue
    output = entry.get('output')
    if output is None:
      words = shlex.split(entry.get('command', '')) if 'command' in entry else entry['arguments']
      output = words[words.index('-o') + 1] if '-o' in words else None
    if output is None:
      continue
    path = os.path.join(entry['directory'], output)
    if os.path.exists(path):
      found.append((source, part, path))
  return found


def symbols(paths):
  """(defined, undefined) external symbols of each object, by path, from one run of nm a batch."""
  defined, undefined = {}, {}
  for start in range(0, len(paths), 200):
    batch = paths[start:start + 200]
    out = subprocess.run(['nm', '-A', '-P', *batch], capture_output=True, check=True).stdout
    for line in out.decode(errors='replace').splitlines():
      head, _, rest = line.rpartition(': ')
      words = rest.split()
      if len(words) < 2:
        continue
      name, kind = words[0], words[1]
      if kind == 'U':
        undefined.setdefault(head, set()).add(name)
      elif kind.isupper() or kind in 'uvw':
        defined.setdefault(head, set()).add(name)
  return defined, undefined


def demangled(names):
  r = subprocess.run(['c++filt'], input='\n'.join(names).encode(), capture_output=True)
  if r.returncode != 0:
    return dict(zip(names, names))
  return dict(zip(names, r.stdout.decode(errors='replace').splitlines()))


def check(source_dir, build_dir, layers_cmake):
  ranks = read_order(layers_cmake)
  objects = objects_of(source_dir, build_dir, ranks)
  if not objects:
    print(f'area calls check: no object of the game in {build_dir} (build it first)')
    return [], 0
  defined, undefined = symbols([path for _, _, path in objects])
  where = {}
  for source, part, path in objects:
    for name in defined.get(path, ()):
      where.setdefault(name, {}).setdefault(part, source)
  faults = []
  for source, part, path in objects:
    for name in sorted(undefined.get(path, ())):
      parts = where.get(name)
      if not parts:
        continue  # outside the game
      if any(p == part or ranks[p] < ranks[part] for p in parts):
        continue
      faults.append((source, part, name, sorted(parts.items())))
  names = demangled([name for _, _, name, _ in faults]) if faults else {}
  lines = []
  for source, part, name, parts in faults:
    at = ', '.join(f'{p} ({s})' for p, s in parts)
    lines.append(f'{source}: {part} calls {names.get(name, name)}, defined only above it or beside '
                 f'it in the order of the areas: {at}')
  return lines, len(objects)


def main(argv):
  args = argv[1:]
  layers = None
  if '--layers' in args:
    k = args.index('--layers')
    layers = args[k + 1]
    del args[k:k + 2]
  source_dir, build_dir = os.path.abspath(args[0]), os.path.abspath(args[1])
  layers = layers or os.path.join(source_dir, 'cmake', 'Layers.cmake')
  faults, count = check(source_dir, build_dir, layers)
  for line in faults:
    print(line)
  if faults:
    print('area calls check: a lower layer or area reaches a higher one only through a seam the '
          'layers above install (docs/architecture.md), never by declaring its function itself',
          file=sys.stderr)
    return 1
  if count == 0:
    return 1
  print(f'area calls check: {count} objects, no upward call')
  return 0


if __name__ == '__main__':
  sys.exit(main(sys.argv))
