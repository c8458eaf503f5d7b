#!/usr/bin/env python3
"""Counts the include lines from each area of the game into the others and prints them as the
table docs/architecture.md shows (rows include, columns are included), areas in their order,
lowest first, as cmake/Layers.cmake gives it.

    include_matrix.py SOURCE_DIR            prints the table
    include_matrix.py SOURCE_DIR --check F  exits 1 when the table in F is not the one printed
    include_matrix.py SOURCE_DIR --write F  puts the printed table into F

The table in F lies between the lines <!-- include-matrix --> and <!-- /include-matrix -->.
"""
import pathlib
import re
import sys

BEGIN = '<!-- include-matrix -->'
END = '<!-- /include-matrix -->'
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/', re.M)


def area_order(source):
    """The areas of TZ2_AREA_ORDER in Layers.cmake, lowest first."""
    text = (source / 'cmake' / 'Layers.cmake').read_text()
    block = re.search(r'set\(TZ2_AREA_ORDER(.*?)\)', text, re.S)
    if not block:
        sys.exit('include_matrix.py: cmake/Layers.cmake has no TZ2_AREA_ORDER')
    areas = []
    for line in block.group(1).splitlines():
        areas += line.split('#')[0].replace('"', ' ').split()
    return areas


def matrix(source, areas):
    counts = {a: {b: 0 for b in areas} for a in areas}
    for area in areas:
        for path in sorted((source / area).rglob('*')):
            if path.suffix not in ('.h', '.cpp'):
                continue
            for included in INCLUDE.findall(path.read_text(errors='replace')):
                if included in counts[area] and included != area:
                    counts[area][included] += 1
    return counts


def table(source):
    areas = area_order(source)
    counts = matrix(source, areas)
    lines = ['| from \\ into | ' + ' | '.join(areas) + ' |',
             '|---|' + '---|' * len(areas)]
    for a in areas:
        cells = ['–' if a == b else str(counts[a][b]) for b in areas]
        lines.append(f'| {a} | ' + ' | '.join(cells) + ' |')
    return '\n'.join(lines) + '\n'


def split(doc):
    text = doc.read_text()
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        sys.exit(f'include_matrix.py: {doc} has no {BEGIN} ... {END}')
    head = text[:start + len(BEGIN)] + '\n'
    return head, text[start + len(BEGIN):end].strip('\n') + '\n', text[end:]


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] not in ('--check', '--write')):
        sys.exit(__doc__)
    source = pathlib.Path(argv[1])
    now = table(source)
    if len(argv) == 2:
        sys.stdout.write(now)
        return 0
    doc = pathlib.Path(argv[3])
    head, shown, tail = split(doc)
    if argv[2] == '--write':
        doc.write_text(head + now + tail)
        return 0
    if shown != now:
        sys.stdout.write(f'{doc}: the include table is not the code\'s; it now reads\n\n{now}\n'
                         f'write it in with: python3 cmake/include_matrix.py . --write {doc}\n')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
