#!/usr/bin/env python3
"""Checks the build's units (files compiled together) for names that compile but change meaning.

A file's own helpers (in an unnamed namespace, or static) share one scope with those of the
other files of its unit. Two helpers of one name, or a helper named as a function of a header
that only another file of the unit includes, would then overload each other, and a call could
pick the other file's function without a word from the compiler. Duplicate constants and types
fail to compile instead; they are reported here as well, before the build starts.

Usage: unity_names.py <build folder>. Prints each clash and exits 1 when there is one.
Relies on the layout clang-format gives: declarations at namespace scope start in column 0,
and an unnamed namespace closes with "}  // namespace".
"""
import collections
import glob
import os
import re
import sys

NOT_A_DECLARATION = ('}', '#', '//', '/*', '*', 'namespace', 'typedef', 'template', 'extern',
                     'TEST', 'Q_')


def declared(line):
    """(kind, name) of what a column-0 line declares, or None."""
    line = re.sub(r'^(\[\[[^\]]*\]\]\s*|static\s+|inline\s+)+', '', line)
    if line.startswith(NOT_A_DECLARATION):
        return None
    m = re.match(r'using\s+[\w:]+::(\w+)\s*;', line)
    if m:
        return 'using', m.group(1)
    if line.startswith('using'):
        return None
    m = re.match(r'(?:struct|class|enum(?: class)?|union)\s+(\w+)', line)
    if m:
        return 'type', m.group(1)
    before = line.split('(')[0]
    if '=' in before or '(' not in line:
        m = re.match(r'.*?(\w+)(?:\[[^\]]*\])?\s*(?:=|\{|;)', line)
        return ('variable', m.group(1)) if m else None
    m = re.search(r'(\w+)\s*$', before)
    words = before.split()
    if not m or m.group(1).isupper() or 'operator' in before or '::' in words[-1]:
        return None
    return 'function', m.group(1)


def read_source(path):
    """The file's own names {name: (kind, line)} and the headers it includes."""
    own, includes, unnamed = {}, [], False
    with open(path, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            m = re.match(r'#include "([^"]+)"', line)
            if m:
                includes.append(m.group(1))
            if re.match(r'namespace \{', line):
                unnamed = True
            elif unnamed and re.match(r'\}  // namespace\s*$', line):
                unnamed = False
            elif line and not line[0].isspace():
                d = declared(line)
                if d and (unnamed or line.startswith('static ') or d[0] == 'using'):
                    own.setdefault(d[1], (d[0], number))
    return own, includes


HEADER_FUNCTIONS = {}


def header_functions(header, roots):
    """The functions a project header declares at namespace scope."""
    cache = HEADER_FUNCTIONS
    if header not in cache:
        names = set()
        for root in roots:
            path = os.path.join(root, header)
            if os.path.exists(path):
                with open(path, encoding='utf-8', errors='replace') as f:
                    for line in f:
                        d = declared(line.rstrip('\n')) if line[:1].strip() else None
                        if d and d[0] == 'function':
                            names.add(d[1])
                break
        cache[header] = names
    return cache[header]


def main(build):
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    roots = [os.path.join(source, d) for d in ('src', 'tests', 'bench', '')]
    clashes = []
    for unit in sorted(glob.glob(os.path.join(build, '**/Unity/unity_*.cxx'), recursive=True)):
        with open(unit) as f:
            files = re.findall(r'#include "([^"]+)"', f.read())
        read = {path: read_source(path) for path in files}
        holders = collections.defaultdict(list)
        for path, (own, _) in read.items():
            for name, (kind, number) in own.items():
                holders[name].append((path, kind, number))
        for name, where in sorted(holders.items()):
            places = ', '.join(f'{os.path.relpath(p, source)}:{n}' for p, _, n in where)
            if len({p for p, _, _ in where}) > 1 and {k for _, k, _ in where} != {'using'}:
                clashes.append(f'{name}: {places}')
            for path, kind, number in where:
                if kind != 'function':
                    continue
                mine = set(read[path][1])
                others = {h for p, (_, inc) in read.items() if p != path for h in inc} - mine
                headers = sorted(h for h in others if name in header_functions(h, roots))
                if headers:
                    clashes.append(f'{name}: {os.path.relpath(path, source)}:{number} and '
                                   f'{", ".join(headers)}, included by another file of its unit')
    for clash in clashes:
        print('Name shared within a unit, ' + clash)
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
