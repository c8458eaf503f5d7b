#!/usr/bin/env python3
"""The area calls check (cmake/area_calls_check.py) on small trees, a row each, compiled here into
objects with a compile database as the build writes it: a lower area that declares a higher
area's function itself and calls it is refused, and so is a call between the two areas of one
line of the order and a call from a layer into the areas; a call downward, within an area, or into
the standard library passes.

    area_calls_check_test.py cmake/area_calls_check.py cmake/Layers.cmake
"""
import importlib.util
import json
import os
import subprocess
import sys
import tempfile

LOW = {
  'rules/score.cpp': 'int RulesScore() { return 2; }',
  'campaign/flow.cpp': 'int RulesScore();\nint CampaignFlow() { return RulesScore() + 1; }',
  'model/troop.cpp': '#include <cstring>\nint TroopName(char* s) { return (int)std::strlen(s); }',
  'rules/use.cpp': 'int TroopName(char* s);\nint RulesScore();\n'
                   'int RulesUse(char* s) { return TroopName(s) + RulesScore(); }',
}

ROWS = [
  ('downward_calls', 'PASSES', '', {}),
  ('lower_area_declares_a_higher_ones_function', 'REFUSED',
   'rules/upward.cpp: rules calls CampaignFlow(), defined only above it', {
     'rules/upward.cpp': 'int CampaignFlow();\nint RulesAsks() { return CampaignFlow(); }'}),
  ('higher_data_read_from_below', 'REFUSED', 'ui/seen.cpp: ui calls g_campaign_turn', {
     'campaign/turn.cpp': 'int g_campaign_turn = 0;',
     'ui/seen.cpp': 'extern int g_campaign_turn;\nint UiTurn() { return g_campaign_turn; }'}),
  ('areas_of_one_line', 'REFUSED', 'media/sound.cpp: media calls ResourceName(int)', {
     'resources/names.cpp': 'const char* ResourceName(int) { return ""; }',
     'media/sound.cpp': 'const char* ResourceName(int);\nconst char* Sound() { return ResourceName(1); }'}),
  ('layer_into_the_areas', 'REFUSED', 'model/back.cpp: model calls RulesScore()', {
     'model/back.cpp': 'int RulesScore();\nint ModelAsks() { return RulesScore(); }'}),
]


def build_tree(tree, files):
  entries = []
  for path, text in files.items():
    source = os.path.join(tree, path)
    os.makedirs(os.path.dirname(source), exist_ok=True)
    with open(source, 'w', encoding='utf-8') as f:
      f.write(text + '\n')
    output = 'objects/' + path + '.o'
    os.makedirs(os.path.join(tree, 'build', os.path.dirname(output)), exist_ok=True)
    command = ['c++', '-std=c++20', '-c', source, '-o', output]
    subprocess.run(command, cwd=os.path.join(tree, 'build'), check=True)
    entries.append({'directory': os.path.join(tree, 'build'), 'command': ' '.join(command),
                    'file': source})
  with open(os.path.join(tree, 'build', 'compile_commands.json'), 'w', encoding='utf-8') as f:
    json.dump(entries, f)


def main():
  spec = importlib.util.spec_from_file_location('area_calls_check', sys.argv[1])
  check = importlib.util.module_from_spec(spec)
  spec.loader.exec_module(check)
  layers = os.path.abspath(sys.argv[2])
  failures = 0
  with tempfile.TemporaryDirectory() as work:
    for name, expect, words, files in ROWS:
      tree = os.path.join(work, name)
      build_tree(tree, dict(LOW, **files))
      faults, count = check.check(tree, os.path.join(tree, 'build'), layers)
      said = '\n'.join(faults)
      if count != len(LOW) + len(files):
        print(f'{name}: {count} objects read of {len(LOW) + len(files)}')
      elif expect == 'PASSES' and faults:
        print(f'{name}: a sound tree was refused: {said}')
      elif expect == 'REFUSED' and not faults:
        print(f'{name}: the check let it through')
      elif expect == 'REFUSED' and (words not in said or len(faults) != 1):
        print(f'{name}: refused, but not with "{words}" alone: {said}')
      else:
        continue
      failures += 1
  if failures:
    return 1
  print('the area calls check refuses an upward call and takes calls downward')
  return 0


if __name__ == '__main__':
  sys.exit(main())
