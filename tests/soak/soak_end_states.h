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

// The update finds and writes each row as one line, which the formatter would break.
// clang-format off
inline constexpr RecordedEnd kRecordedEnds[] = {
    // The smoke case of the default run: the exercise map's first three turns.
    {"map000 three turns", 4, false, 6, 2910, 0x40f4820a77324cd8ull, "1:5 3:1 7:6 9:1 18:41"},
    // The soak's maps, each played to its end.
    {"map000", 10, true, 17, 2910, 0xf583ea0013a9041cull, "1:23 3:8 4:2 7:9 9:1 11:13 18:87"},
    {"map101", 16, true, 30, 2607, 0xe237dd945cd337acull, "1:23 3:11 4:2 7:7 11:15 18:146 26:1"},
    {"map102", 22, true, 43, 2404, 0x74c0d8a564a338d3ull, "1:34 3:1 4:3 7:9 11:27 18:154"},
    {"map103", 10, true, 18, 2474, 0xf6a388ce061f23d1ull, "1:22 2:3 3:4 4:1 7:3 11:10 18:113"},
    {"map104", 11, true, 20, 2382, 0x824d521fde8541afull, "1:19 3:4 4:1 7:5 11:13 18:125"},
    {"map105", 22, true, 43, 2492, 0x1b188ec80efb6ea0ull, "1:35 2:1 3:13 4:1 7:5 11:36 18:230"},
    {"map106", 14, true, 26, 2665, 0x4e5a2ef79d2f1aa0ull, "1:11 3:6 4:1 7:16 9:1 11:29 18:109 26:1"},
    {"map201", 10, true, 18, 2448, 0x89cb63f37c41d1e2ull, "1:29 3:5 4:1 5:1 7:2 11:14 18:100"},
    {"map202", 24, true, 71, 2338, 0x045aaaac63a298d7ull, "1:14 3:12 4:1 5:1 7:14 9:1 11:42 18:275 29:1"},
    {"map203", 9, true, 16, 3044, 0x1051ad93d8d2068aull, "1:26 2:1 3:8 11:13 18:100"},
    {"map204", 24, true, 71, 2382, 0xf4d43e5d3fa0af3cull, "1:25 2:6 3:8 4:2 5:2 7:21 11:2 16:2 18:156 29:1"},
    {"map205", 24, true, 47, 2470, 0xa5fa48ab8f481564ull, "1:39 2:1 3:13 4:2 7:6 11:39 18:258"},
    {"map206", 24, true, 47, 1128, 0x5e003e261e3ac013ull, "1:25 3:35 4:4 11:80 18:326"},
    {"map301", 7, true, 12, 3427, 0x561da06b4e9213a2ull, "1:26 2:2 3:6 4:1 5:1 7:8 11:6 18:108"},
    {"map302", 26, true, 61, 2492, 0x0398c9687ac7fb1aull, "1:59 3:102 4:3 7:17 11:140 18:381 29:1"},
    {"map303", 11, true, 20, 2959, 0x67660e1bf2b696aaull, "1:25 3:20 4:1 5:1 7:13 11:3 18:168"},
    {"map304", 26, true, 61, 3273, 0xd22441b9d2cdf985ull, "1:87 2:3 3:61 4:4 7:7 11:77 12:1 14:9 16:2 18:443 29:14"},
    {"map305", 8, true, 14, 2338, 0x1fdc639760a8c1dfull, "1:6 3:2 4:2 7:16 11:8 18:137"},
    {"map306", 26, true, 58, 2953, 0xd4adb8ae0d7ac02dull, "1:77 3:72 4:2 7:6 11:118 14:6 18:387"},
    {"map401", 9, true, 16, 3982, 0x056bf0e410cba028ull, "1:19 2:2 3:11 4:4 7:17 11:27 18:137"},
    {"map402", 28, true, 59, 4221, 0x40903685446e2f87ull, "1:86 2:7 3:38 4:4 5:1 7:19 11:53 18:379 29:3"},
    {"map403", 10, true, 18, 2976, 0x2ecef0c61fed6509ull, "1:7 7:16 11:2 18:202"},
    {"map404", 28, true, 63, 3484, 0xd65db12acbc70a0dull, "1:84 3:58 4:3 7:8 11:145 18:537 29:1"},
    {"map405", 7, true, 12, 4108, 0x4989b7eaee9b83c1ull, "1:29 3:3 7:2 11:11 18:127"},
    {"map406", 28, true, 60, 2811, 0x0e50d18d25c0b706ull, "1:57 2:1 3:43 4:4 5:2 7:17 9:1 11:69 14:2 18:499 29:7"},
    {"map501", 30, true, 59, 3683, 0xc97eae605e46a75dull, "1:125 2:1 3:76 4:2 11:172 14:1 18:594 29:9"},
    {"map502", 30, true, 59, 4441, 0x963b8e67daa725d9ull, "1:98 2:4 3:60 4:2 11:126 14:18 18:527"},
    {"map503", 30, true, 59, 2947, 0x2c3a82910c4cf1daull, "1:103 2:4 3:36 4:2 11:115 14:4 18:644"},
    // The massed map, 216 troops a side. Recorded again when the targeting's best four came to
    // keep a new attack before a worse kept one: among so many troops ties of the weighted
    // kills are common, and the better attacks chosen changed its end; no other map's did.
    {"map900", 6, true, 11, 30079, 0x52ebdc0710d2262bull, "1:363 2:14 3:10 6:3 7:11 12:2 14:4 16:21 18:1469 26:5"},
};
// clang-format on

}  // namespace soak
