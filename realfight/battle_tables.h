// The battle viewer's text tables that the battle sounds read (stand-in readers until the
// viewer lands: only the fields the sounds use are parsed).
#pragma once

#include <cstdint>

struct ModelIndexRecord {
  int32_t number = 0;
  int32_t spacing = 0;
  int32_t sound = 0;
};

struct AnimeRecord {
  int32_t number = 0;
  int32_t cells = 0;
  int32_t sound = 0;
};

// The full path of `name` in the ReakBack folder, into `destination` (260 bytes).
void BuildReakBackPath(const char* name, char* destination);
// 1 with the record of number model + 1 of "index.xxt" at `path`, else 0 (record cleared).
int ReadIndexRecord(int model, const char* path, ModelIndexRecord* record);
void ClearAnimeRecord(AnimeRecord* record);
// 1 with record `number` of "anime.xxt" or "explo.xxt" (in the ReakBack folder), else 0.
int ReadAnimeRecord(int number, AnimeRecord* record, const char* table_name);
// 1 and the Real folder + the file name of record `number` of "rfsound.xxt", else 0 and "".
int GetSoundFName(int number, char* destination);
