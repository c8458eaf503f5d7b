// How every map of the soak ends when the computer plays it alone: the turn it ended on, whether it
// ended before its turn limit, the country turns played, the most main-loop passes one country's
// turn took, the game state's hash and the orders the planners gave by phase. The computer's
// thinking may get faster, never different: a change to its decisions shows here as a changed
// end, which must be explained and its row recorded again from a run: TZ2_UPDATE_SOAK=1
// build/bin/soak_tests rewrites the rows of the ends that changed and prints what did. Each row
// is one line, as that update writes it.
#pragma once

#include <cstdint>

namespace soak {

struct RecordedEnd {
  const char* map;  // the map file's name without ".map"
  int turn;
  bool ended;
  int country_turns;
  int longest_turn_passes;
  uint64_t hash;
  const char* orders_by_phase;  // "phase:orders" pairs, as the soak prints them
};

inline constexpr RecordedEnd kRecordedEnds[] = {
    // The smoke case of the default run: the exercise map's first three turns.
    {"map000 three turns", 4, false, 6, 2628, 0x4544026ccffa4c03ull, "1:8 4:1 7:3 11:1 18:38 26:1"},
    // The soak's maps, each played to its end.
    {"map000", 5, true, 7, 2628, 0xb3b9c50f7667967bull, "1:19 4:1 7:3 11:1 18:44 26:1"},
    {"map101", 13, true, 24, 2585, 0x8f484b78b95b4306ull, "1:21 3:13 4:2 7:11 11:14 18:88"},
    {"map102", 22, true, 43, 2426, 0xb57a221c56d0239eull, "1:32 3:9 4:3 7:8 11:28 18:165"},
    {"map103", 15, true, 28, 2360, 0xb377bf0746f35941ull, "1:24 3:22 4:2 7:7 11:20 14:1 18:162 29:2"},
    {"map104", 10, true, 18, 2386, 0xf3c68cf963fec051ull, "1:18 3:6 4:2 7:5 11:8 18:125 26:1"},
    {"map105", 22, true, 43, 2522, 0xd7b7f1c653f4c446ull, "1:26 3:8 4:2 7:10 11:26 18:228"},
    {"map106", 9, true, 16, 2610, 0x1841e16798d3edf8ull, "1:9 3:1 4:2 7:9 9:1 11:7 18:109"},
    {"map201", 9, true, 16, 2448, 0x9a3f70a0a1a2f5a6ull, "1:19 3:3 4:1 5:1 7:1 11:12 18:105"},
    {"map202", 24, true, 71, 2295, 0x8e41cbfe9409ef7eull, "1:31 3:19 4:4 5:1 7:14 11:51 18:246 26:2 29:1"},
    {"map203", 8, true, 14, 2864, 0x9d80a4ac0ba44addull, "1:16 3:3 4:1 11:7 18:104 26:1"},
    {"map204", 24, true, 62, 2382, 0xfb19efde3f27ea66ull, "1:59 2:2 3:30 4:5 5:1 7:10 11:24 18:204 26:1"},
    {"map205", 24, true, 47, 2470, 0xe51184e813e6e637ull, "1:48 3:21 4:7 7:6 11:38 18:229"},
    {"map206", 24, true, 47, 1128, 0xa300960be07dfa7bull, "1:21 2:3 3:43 4:1 11:82 18:283"},
    {"map301", 9, true, 16, 3700, 0x7434626aa63dd691ull, "1:34 2:3 3:12 4:1 7:17 11:3 14:3 18:104"},
    {"map302", 26, true, 64, 2492, 0xa5101f8055f52dfdull, "1:77 3:73 4:4 7:10 11:97 14:1 16:1 18:470 26:1 29:2"},
    {"map303", 8, true, 14, 3025, 0x80cf68b65a209cabull, "1:27 3:6 4:1 5:1 7:5 18:143"},
    {"map304", 26, true, 64, 3515, 0xc180b48f3d807b8dull, "1:63 2:5 3:43 4:4 7:6 11:65 12:1 14:6 18:413 29:1"},
    {"map305", 23, true, 44, 2337, 0x5cbd254bafbb1174ull, "1:30 3:33 4:6 7:12 11:41 12:1 18:252 29:2"},
    {"map306", 26, true, 68, 2588, 0x8dd39983b665ca8full, "1:65 3:67 4:5 7:13 11:106 14:1 18:370 29:1"},
    {"map401", 5, true, 8, 4062, 0x7b9f7ba43090f234ull, "1:9 2:1 4:1 7:15 11:2 18:101"},
    {"map402", 28, true, 59, 4398, 0x6a86361508803ef8ull, "1:100 3:40 4:6 5:1 7:17 11:94 14:9 16:1 18:403 29:8"},
    {"map403", 17, true, 32, 3007, 0x33cf30570b35644eull, "1:35 3:16 4:2 7:12 11:12 14:1 18:273 26:1 29:3"},
    {"map404", 28, true, 63, 3417, 0x82cb94258bd7e608ull, "1:90 3:50 4:2 7:4 11:147 14:2 18:549 26:1"},
    {"map405", 8, true, 14, 4141, 0xb9069bf273b0bb74ull, "1:10 3:4 4:1 7:22 11:1 14:2 18:147"},
    {"map406", 28, true, 61, 3058, 0x74725192d71fe825ull, "1:59 3:27 4:4 7:17 9:1 11:27 14:2 18:526 25:1 29:7"},
    {"map501", 30, true, 59, 3650, 0x84e1d768caf55466ull, "1:119 2:1 3:74 4:1 11:165 14:4 18:600 29:6"},
    {"map502", 30, true, 59, 4485, 0x89a6b54bda72cb53ull, "1:124 2:7 3:127 4:3 11:119 14:12 18:608 29:11"},
    {"map503", 30, true, 59, 2946, 0x9dff566eb7794612ull, "1:81 2:4 3:27 4:2 11:80 14:3 18:598"},
    // The massed map, 216 troops a side. Recorded again when the targeting's best four came to
    // keep a new attack before a worse kept one: among so many troops ties of the weighted
    // kills are common, and the better attacks chosen changed its end; no other map's did.
    {"map900", 6, true, 11, 29635, 0xafb42d6d2fffee17ull, "1:389 2:21 3:37 6:1 11:8 12:1 16:8 18:1398 25:1 26:1 29:2"},
};

}  // namespace soak
