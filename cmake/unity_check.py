#!/usr/bin/env python3
"""Checks the units of the unity build (cmake/Tz2Sources.cmake): a file that uses a word which a
file before it in its unit declares for itself (in an anonymous namespace, as static at file scope,
or as a macro) may compile in the unit and mean something else there, without an error: its own
lookup finds the earlier file's name first (a constant of its layout table shadowed by another
file's constant of the same name, an overload of a helper taken instead of its own). Such a file
is named here, and is to be compiled on its own (cmake/UnityApart.cmake) or to give its names
their own.

    unity_check.py SOURCE_DIR BUILD_DIR [STAMP]

exits 1 and names each such file and the words it meets; else writes STAMP.
"""
import pathlib
import re
import sys

WORD = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
KEYWORDS = set('''alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class
const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default
delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline
int long mutable namespace new noexcept not nullptr operator or private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch
template this thread_local throw true try typedef typeid typename union unsigned using virtual void
volatile wchar_t while override final int8_t int16_t int32_t int64_t uint8_t uint16_t uint32_t
uint64_t size_t intptr_t uintptr_t std'''.split())

TOK = re.compile(r'[A-Za-z_]\w*|::|[{}()\[\];,=:<>]|\S')

def declared(text):
    """Names declared directly in anonymous namespaces and as static at file scope."""
    body = re.sub(r'^\s*#[^\n]*', ' ', text, flags=re.M)
    toks = TOK.findall(body)
    names = set()
    scopes = []  # stack of 'anon', 'ns', 'enum', 'other' for each open brace
    stmt = []
    i = 0
    def at_ns_level():
        return all(s in ('anon', 'ns') for s in scopes)
    def in_anon():
        return 'anon' in scopes and at_ns_level()
    paren = 0
    while i < len(toks):
        t = toks[i]
        if t == '(':
            paren += 1
        elif t == ')':
            paren -= 1
        if t == '{' and paren == 0:
            kind = 'other'
            if at_ns_level():
                if stmt[-1:] == ['namespace']:
                    kind = 'anon'
                elif len(stmt) >= 2 and stmt[-2] == 'namespace':
                    kind = 'ns'
                elif any(x == 'enum' for x in stmt):
                    kind = 'enum'
                local = in_anon() or (stmt[:1] == ['static'])
                if local and kind not in ('anon', 'ns'):
                    name_from(stmt, names)
            scopes.append(kind)
            if kind == 'enum' and (in_anon_enum(scopes)):
                # enumerators: the first word of each item
                j = i + 1
                expect = True
                depth = 0
                while j < len(toks) and not (toks[j] == '}' and depth == 0):
                    u = toks[j]
                    if u in '({[': depth += 1
                    elif u in ')}]': depth -= 1
                    elif u == ',' and depth == 0: expect = True; j += 1; continue
                    if expect and re.match(r'[A-Za-z_]', u): names.add(u); expect = False
                    j += 1
            stmt = []
        elif t == '}' and paren == 0:
            if scopes: scopes.pop()
            stmt = []
        elif t == ';' and paren == 0:
            if at_ns_level() and (in_anon() or stmt[:1] == ['static']):
                name_from(stmt, names)
            stmt = []
        else:
            stmt.append(t)
        i += 1
    return names

def in_anon_enum(scopes):
    return 'anon' in scopes[:-1] and all(s in ('anon', 'ns') for s in scopes[:-1])

def name_from(stmt, names):
    if not stmt or stmt[0] in ('using', 'namespace') and len(stmt) > 1 and stmt[1] == 'namespace':
        return
    if stmt[0] == 'using' and len(stmt) > 1 and stmt[1] != 'namespace':
        # an alias names its first word; a using-declaration (using a::b;) its last
        words_of = [w for w in stmt if re.match(r'[A-Za-z_]\w*$', w)]
        names.add(stmt[1] if '=' in stmt else words_of[-1])
        return
    if stmt[0] == 'template':
        # skip the template head
        depth = 0; k = 1
        while k < len(stmt):
            if stmt[k] == '<': depth += 1
            elif stmt[k] == '>': depth -= 1
            k += 1
            if depth == 0: break
        stmt = stmt[k:]
    # the declarators: the word before the first ( = [ { : of each top-level comma item
    depth = 0; last = None; item_start = True; done_item = False
    for k, t in enumerate(stmt):
        if t == '<':
            depth += 1; continue
        if t in ('(', '[', '{'):
            if depth == 0 and not done_item and last: names.add(last); done_item = True
            depth += 1; continue
        if t in (')', ']', '}', '>'):
            depth -= 1; continue
        if depth: continue
        if t in ('=', ':') and not done_item:
            if last: names.add(last)
            done_item = True; continue
        if t == ',':
            if not done_item and last: names.add(last)
            done_item = False; last = None; continue
        if t == 'operator': done_item = True; continue
        if re.match(r'[A-Za-z_]\w*$', t) and t not in KEYWORDS:
            last = t
    if not done_item and last: names.add(last)


def strip(text):
    # comments and the insides of string and character literals
    text = re.sub(r'//[^\n]*|/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\\n])*'", "''", text)
    return text

def local_names(text):
    """The names a file declares for itself: in its anonymous namespaces, as static at file scope,
    and its macros."""
    names = set(re.findall(r'^\s*#\s*define\s+([A-Za-z_]\w*)', text, flags=re.M))
    return names | declared(text)

def words(text):
    return set(WORD.findall(re.sub(r'^\s*#\s*include[^\n]*', ' ', text, flags=re.M))) - KEYWORDS

def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    build = pathlib.Path(sys.argv[2])
    bad = {}
    # the units the build compiles: a unit left from an earlier configuration, with more units
    # than now, stays in its folder but is no longer built
    rules = ''.join(p.read_text(errors='replace') for p in
                    [build / 'build.ninja', *build.glob('**/build.make')] if p.exists())
    for unit in sorted(build.glob('**/Unity/unity_*.cxx')):
        if str(unit.relative_to(build)) not in rules:
            continue
        files = re.findall(r'#include "([^"]+)"', unit.read_text())
        texts = [strip(pathlib.Path(f).read_text(errors='replace')) for f in files]
        seen = {}  # name -> earlier file
        for f, text in zip(files, texts):
            meet = sorted(n for n in words(text) if n in seen and seen[n] != f)
            if meet:
                bad[f] = (seen[meet[0]], meet[:6])
            for n in local_names(text):
                seen.setdefault(n, f)
    def shown(f):
        path = pathlib.Path(f).resolve()
        return str(path.relative_to(source)) if path.is_relative_to(source) else f
    for f, (earlier, names) in sorted(bad.items()):
        f, earlier = shown(f), shown(earlier)
        print(f"{f}: meets {', '.join(names)} of {earlier}")
    if bad:
        print("unity build: compile these files on their own (cmake/UnityApart.cmake) or give "
              "their names their own", file=sys.stderr)
        return 1
    if len(sys.argv) > 3:
        pathlib.Path(sys.argv[3]).write_text("checked\n")
    return 0

if __name__ == '__main__':
    sys.exit(main())
