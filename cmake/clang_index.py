"""The compiler's own reading of the project's C++ for the build's checks (the state check, the check
of functions nothing calls, the check of the test programs' units): clang's Python bindings (Debian's python3-clang-14, installed by
tools/install-packages.sh) parse each source file with the flags its target compiles it with, and
each check walks the declarations, references and calls clang sees.

The flags come from the compile database the build writes (compile_commands.json). The game's
libraries are compiled in units of several files; a file of such a unit is read on its own with
the flags of its unit, so that what a file sees is what it includes itself. A file the database
does not name (a header no source includes, a file of a tree with no build) is read with the
project's folder on the include path.

Parsing is the slow part: the standard headers every file includes are read once into a
precompiled header per set of flags, and the files are parsed in parallel, a process per core.
read() parses each file on its own (the state check: what a file sees is what it includes);
read_units() parses each unit of the compile database once, whole (the uncalled check: every
function as the programs see it); read_these() parses the units it is given, whole (the unity
check: the test programs' units).
"""
import glob
import hashlib
import json
import multiprocessing
import os
import pathlib
import re
import shlex
import sys
import tempfile

# Debian installs the bindings for its own Python; a Python of another install finds them there.
try:
  import clang.cindex as cindex
except ImportError:
  for found in sorted(glob.glob('/usr/lib/python3/dist-packages')):
    sys.path.append(found)
  try:
    import clang.cindex as cindex
  except ImportError:
    sys.exit('clang\'s Python bindings are missing: install python3-clang-14 '
             '(tools/install-packages.sh)')

CursorKind = cindex.CursorKind
TypeKind = cindex.TypeKind

# clang 14 has no builtin behind std::source_location in the GNU library, which then declares no
# such type; the registry of resets takes one as a default argument. A stand-in with the members
# the code uses keeps those declarations whole.
SOURCE_LOCATION = '''#pragma once
namespace std {
struct source_location {
  static constexpr source_location current() noexcept { return {}; }
  constexpr const char* file_name() const noexcept { return ""; }
  constexpr const char* function_name() const noexcept { return ""; }
  constexpr unsigned line() const noexcept { return 0; }
  constexpr unsigned column() const noexcept { return 0; }
};
}  // namespace std
'''
# The standard headers read once for every file (the build's precompiled headers hold these).
COMMON_HEADERS = ('algorithm', 'array', 'cstdint', 'cstdio', 'cstdlib', 'cstring', 'memory',
                  'string', 'string_view', 'utility', 'vector', 'functional', 'map', 'optional')
# What the checks need of a command line: the include paths, the macros and the language.
KEPT = re.compile(r'-[ID].*|-isystem|-std=.*|-f(no-)?(exceptions|rtti|char8_t|signed-char)$')
TAKES_VALUE = {'-I', '-D', '-isystem'}


def _load_library():
  """Points the bindings at libclang where Debian puts it when its default name is not there."""
  if cindex.Config.loaded:
    return
  try:
    cindex.conf.lib
    return
  except cindex.LibclangError:
    pass
  for pattern in ('/usr/lib/llvm-14/lib/libclang.so*', '/usr/lib/x86_64-linux-gnu/libclang-14.so*',
                  '/usr/lib/*/libclang-*.so*', '/usr/lib/llvm-*/lib/libclang.so*'):
    for found in sorted(glob.glob(pattern)):
      cindex.Config.loaded = False
      cindex.Config.set_library_file(found)
      try:
        cindex.conf.lib
        return
      except cindex.LibclangError:
        continue
  sys.exit('libclang is missing: install python3-clang-14 (tools/install-packages.sh)')


def _kept_flags(arguments, directory):
  kept = []
  k = 0
  while k < len(arguments):
    a = arguments[k]
    if a in TAKES_VALUE and k + 1 < len(arguments):
      value = arguments[k + 1]
      if a != '-D' and not os.path.isabs(value):
        value = os.path.join(directory, value)
      kept += [a, value]
      k += 2
      continue
    if KEPT.match(a):
      if a.startswith('-I') and len(a) > 2 and not os.path.isabs(a[2:]):
        a = '-I' + os.path.join(directory, a[2:])
      kept.append(a)
    k += 1
  return kept


def flags_of(source_dir, build_dir):
  """{file: flags} from the compile database: every file of a unit takes its unit's flags."""
  flags = {}
  database = pathlib.Path(build_dir) / 'compile_commands.json' if build_dir else None
  if not database or not database.is_file():
    return flags
  for entry in json.loads(database.read_text()):
    arguments = entry.get('arguments') or shlex.split(entry['command'])
    kept = _kept_flags(arguments[1:], entry['directory'])
    file = os.path.normpath(os.path.join(entry['directory'], entry['file']))
    if file.endswith('.cxx') and '/Unity/' in file:
      for m in re.finditer(r'#include\s+"([^"]+)"', pathlib.Path(file).read_text(errors='replace')):
        flags[os.path.normpath(m.group(1))] = kept
    elif not file.endswith('.hxx.cxx'):
      flags[file] = kept
  return flags


def default_flags(source_dir):
  return ['-std=c++20', '-I' + str(source_dir)]


def _base_args(flags):
  return ['-x', 'c++'] + flags + ['-Wno-everything']


_index = None


def _the_index():
  global _index
  if _index is None:
    _load_library()
    _index = cindex.Index.create()
  return _index


_reader = None


def _start(reader):
  global _reader
  _reader = reader


def _parse(job):
  file, flags, pch, shim = job
  args = _base_args(flags) + (['-include-pch', pch] if pch else ['-include', shim])
  try:
    tu = _the_index().parse(file, args=args, options=0)
  except cindex.TranslationUnitLoadError:
    return file, None, [f'{file}: clang could not read the file'], set()
  errors = [f'{d.location.file}:{d.location.line}: {d.spelling}' for d in tu.diagnostics
            if d.severity >= cindex.Diagnostic.Error]
  included = {str(i.include) for i in tu.get_includes()}
  return file, _reader(tu, file), errors, included


# Below this many files of one set of flags, reading the standard headers into a precompiled
# header costs more than it saves.
PCH_FROM = 12


def _grouped(units):
  """{key: (flags, [files])}: the files of each set of flags together."""
  groups = {}
  for file, flags in units:
    key = hashlib.sha1('\0'.join(flags).encode()).hexdigest()[:12]
    groups.setdefault(key, (flags, []))[1].append(file)
  return groups


def _planned(units, work, shim, more_headers):
  """The precompiled headers to make and the parse jobs, for [(file, flags)]: the files of each
  set of flags together, on a precompiled header in `work` of the common standard headers and
  more_headers(files of the set) where the set is large enough to pay for one."""
  pchs, work_list = [], []
  for key, (flags, group) in _grouped(units).items():
    pch = None
    if len(group) >= PCH_FROM:
      pch = os.path.join(work, key + '.pch')
      pchs.append((flags, list(COMMON_HEADERS) + [h for h in more_headers(group)
                                                    if h not in COMMON_HEADERS], pch, shim))
    work_list += [(f, flags, pch, shim) for f in group]
  return pchs, work_list


def read(files, source_dir, build_dir, reader, jobs=None):
  """Parses each file and hands its translation unit to reader(tu, file), in a process per core.
  Returns [(file, what reader gave, the errors clang found, the files it included)]."""
  source_dir = str(pathlib.Path(source_dir).resolve())
  known = flags_of(source_dir, build_dir)
  jobs = jobs or os.cpu_count() or 1
  with tempfile.TemporaryDirectory() as work:
    shim = os.path.join(work, 'source_location.h')
    pathlib.Path(shim).write_text(SOURCE_LOCATION)
    pchs, work_list = _planned(
        ((str(f), known.get(str(f)) or default_flags(source_dir)) for f in files), work, shim,
        lambda group: [])
    # the longest files first, so that no core is left with a long one at the end
    work_list.sort(key=lambda j: -os.path.getsize(j[0]))
    if len(work_list) < 4:
      _start(reader)
      return [_parse_unit(j) for j in work_list]
    with multiprocessing.Pool(min(jobs, len(work_list)), initializer=_start,
                              initargs=(reader,)) as pool:
      list(pool.imap_unordered(_make_unit_pch, pchs, chunksize=1))
      return list(pool.imap_unordered(_parse_unit, work_list, chunksize=1))


def location(cursor):
  """(file, line) of a cursor, the file as clang names it."""
  loc = cursor.location
  return (loc.file.name if loc.file else None), loc.line


def key_of(cursor):
  """A declaration's identity across translation units: clang's USR where it has one, else its
  place in the source."""
  usr = cursor.get_usr()
  if usr:
    return usr
  f, line = location(cursor)
  return f'{f}:{line}:{cursor.location.column}:{cursor.spelling}'


def units_of(build_dir):
  """[(the file clang is handed, its flags)]: each translation unit of the compile database once, as
  the build compiles it (a unit of several files whole), leaving out the build's precompiled
  headers."""
  database = pathlib.Path(build_dir) / 'compile_commands.json' if build_dir else None
  if not database or not database.is_file():
    return []
  units, seen = [], set()
  for entry in json.loads(database.read_text()):
    arguments = entry.get('arguments') or shlex.split(entry['command'])
    file = os.path.normpath(os.path.join(entry['directory'], entry['file']))
    if file.endswith('.hxx.cxx'):
      continue
    kept = _kept_flags(arguments[1:], entry['directory'])
    if (file, tuple(kept)) not in seen:
      seen.add((file, tuple(kept)))
      units.append((file, kept))
  return units


# What a file includes from outside the project, read by words (a precompiled header for a set of
# flags holds those that most of its files include).
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.M)
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def unit_files(file):
  """The file, and for a unit of several files the files it is made of."""
  files = [file]
  if file.endswith('.cxx'):
    text = pathlib.Path(file).read_text(errors='replace')
    files += [os.path.normpath(m) for m in LOCAL_INCLUDE.findall(text) if os.path.isfile(m)]
  return files


def _common_includes(files):
  """The standard and library headers that half the files or more include themselves, in the
  order of first appearance."""
  counts, order = {}, []
  for f in files:
    found = set()
    for unit_file in unit_files(f):
      found.update(SYSTEM_INCLUDE.findall(pathlib.Path(unit_file).read_text(errors='replace')))
    for h in sorted(found):
      if h not in counts:
        order.append(h)
      counts[h] = counts.get(h, 0) + 1
  return [h for h in order if 2 * counts[h] >= len(files)]


def _make_unit_pch(job):
  flags, headers, path, shim = job
  text = ''.join(f'#include <{h}>\n' for h in headers)
  header = path + '.h'
  try:
    tu = _the_index().parse(header, args=['-x', 'c++-header', '-include', shim] + flags +
                            ['-Wno-everything'], unsaved_files=[(header, text)], options=0x10 | 0x2)
    if any(d.severity >= cindex.Diagnostic.Error for d in tu.diagnostics):
      return None
    tu.save(path)
  except (cindex.TranslationUnitLoadError, cindex.TranslationUnitSaveError):
    return None
  return path


def _parse_unit(job):
  file, flags, pch, shim = job
  if pch and not os.path.exists(pch):
    pch = None
  return _parse((file, flags, pch, shim))


def read_units(files, source_dir, build_dir, reader, jobs=None):
  """Parses each translation unit of the compile database once, as the build compiles it, and
  hands it to reader(tu, file), in `jobs` processes (a process per core by default); then each of
  `files` that no unit holds or includes (a source no target builds, a header nothing includes)
  on its own. Returns [(file, what reader gave, the errors clang found, the files it included)].

  The library headers most files of a set of flags include (the standard library's, GoogleTest's)
  are read once into a precompiled header for that set, so that each unit parses only its own
  code on top of it."""
  source_dir = str(pathlib.Path(source_dir).resolve())
  units = units_of(build_dir)
  held = set()
  for file, _ in units:
    held.update(unit_files(file))
  alone = [str(f) for f in files if str(f).endswith(('.cpp', '.cc')) and str(f) not in held]
  units += [(f, default_flags(source_dir)) for f in alone]

  def rest(results):
    included = set()
    for r in results:
      included |= r[3]
      included.add(r[0])
    return [(str(f), default_flags(source_dir)) for f in files
            if str(f).endswith(('.h', '.hpp')) and str(f) not in included]
  return read_these(units, reader, jobs, rest)


def read_these(units, reader, jobs=None, then=None):
  """Parses each of [(file, flags)] whole, as read_units() does, and hands it to reader(tu, file);
  then(results), where given, names more [(file, flags)] to parse alone after them (without a
  precompiled header). Returns [(file, what reader gave, the errors clang found, the files it
  included)]."""
  jobs = jobs or os.cpu_count() or 1
  results = []
  with tempfile.TemporaryDirectory() as work:
    shim = os.path.join(work, 'source_location.h')
    pathlib.Path(shim).write_text(SOURCE_LOCATION)
    pchs, work_list = _planned(units, work, shim, _common_includes)
    size = {f: sum(os.path.getsize(u) for u in unit_files(f)) for f, _, _, _ in work_list}
    # the largest units first, so that no process is left with a long one at the end
    work_list.sort(key=lambda j: -size[j[0]])
    with multiprocessing.Pool(max(1, min(jobs, len(work_list))), initializer=_start,
                              initargs=(reader,)) as pool:
      list(pool.imap_unordered(_make_unit_pch, pchs, chunksize=1))
      results = list(pool.imap_unordered(_parse_unit, work_list, chunksize=1))
      more = then(results) if then else []
      if more:
        results += list(pool.imap_unordered(
            _parse_unit, [(f, flags, None, shim) for f, flags in more], chunksize=1))
  return results
