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
    {"map000", 10, true, 17, 2910, 0xf95166e4834da738ull, "1:23 3:8 4:2 7:9 9:1 11:13 18:87"},
    {"map101", 16, true, 30, 2603, 0x8134b8551630a92eull, "1:29 3:1 4:3 7:11 11:24 18:120 26:1"},
    {"map102", 8, true, 14, 2483, 0xb34951177751324aull, "1:18 3:5 4:2 7:6 11:6 18:111"},
    {"map103", 7, true, 11, 2449, 0xe0081a3a08c3023cull, "1:16 2:2 4:1 7:9 11:2 18:73"},
    {"map104", 21, true, 40, 2449, 0x0afe082c1fd0711bull, "1:21 3:18 4:2 7:15 11:15 14:1 18:132 29:1"},
    {"map105", 22, true, 43, 2603, 0xef3226df9d8caa53ull, "1:34 3:14 4:2 7:5 11:34 18:220"},
    {"map106", 22, true, 43, 2494, 0x61081d6ebc03c2c1ull, "1:56 2:4 3:14 4:3 7:3 11:40 12:1 14:2 18:231 29:1"},
    {"map201", 8, true, 14, 2351, 0xa2328b906db6139cull, "1:15 4:2 5:1 7:5 11:4 18:98"},
    {"map202", 24, true, 61, 2515, 0x9adb3b080d5cca08ull, "1:66 3:51 4:5 7:5 11:94 14:3 18:304"},
    {"map203", 8, true, 13, 2417, 0x8623638919f4eb7full, "1:27 2:3 3:4 4:2 7:3 11:4 14:1 18:86"},
    {"map204", 20, true, 50, 2373, 0x53c334e787f39ab5ull, "1:60 3:29 4:8 7:18 9:1 11:12 18:174 29:2"},
    {"map205", 12, true, 22, 2493, 0x9e48fb531ccada72ull, "1:18 3:6 4:2 5:2 7:12 11:9 18:112"},
    {"map206", 24, true, 47, 1128, 0x180a2066c0488eceull, "1:30 3:51 4:4 11:88 18:303"},
    {"map301", 26, true, 51, 3792, 0x8af17c802c503657ull, "1:36 2:2 3:2 4:4 5:1 6:1 7:14 11:10 12:1 16:2 18:208 26:2"},
    {"map302", 26, true, 67, 2548, 0x83b7e71815222520ull, "1:71 2:1 3:89 4:5 7:12 11:151 14:2 18:446 26:1"},
    {"map303", 17, true, 32, 2917, 0x26891de416c299acull, "1:39 2:4 3:19 4:2 5:1 7:11 11:27 18:232"},
    {"map304", 26, true, 63, 3789, 0x098885c537f2ef05ull, "1:60 2:1 3:69 4:6 5:3 6:1 7:10 11:70 12:4 14:4 18:405 29:5"},
    {"map305", 23, true, 44, 2387, 0x870182e33b6b0715ull, "1:60 3:21 4:3 5:4 7:10 11:46 16:5 18:255"},
    {"map306", 26, true, 61, 2947, 0xf38a894fcb29e6d8ull, "1:89 2:2 3:71 4:5 5:2 7:13 9:1 11:133 18:440"},
    {"map401", 12, true, 22, 4146, 0xc95b5e745c756033ull, "1:55 3:23 4:2 5:1 7:1 11:2 12:1 14:9 18:183 26:1 29:4"},
    {"map402", 28, true, 65, 4799, 0x0981799057fd418dull, "1:59 2:2 3:20 4:5 7:11 11:20 14:2 18:294"},
    {"map403", 21, true, 40, 2956, 0x4f05cea9f2db2834ull, "1:34 2:2 3:16 4:8 5:1 7:11 11:6 12:1 14:12 16:1 18:311 29:9"},
    {"map404", 28, true, 65, 3472, 0x51f3dcd26d8e674aull, "1:95 2:3 3:48 4:5 5:1 7:5 11:150 14:1 18:531 29:1"},
    {"map405", 13, true, 24, 3506, 0x18e517763795efe7ull, "1:28 3:5 4:4 7:17 11:7 18:192 26:1"},
    {"map406", 28, true, 66, 3166, 0x18daa342a1d25beeull, "1:63 2:5 3:29 4:6 7:10 11:33 14:4 18:547 29:1"},
    {"map501", 30, true, 59, 3426, 0x12585f665677f9a7ull, "1:86 2:12 3:58 4:4 11:105 14:4 18:565 29:8"},
    {"map502", 30, true, 59, 4439, 0xc229eeefbcc9bb68ull, "1:122 2:1 3:63 4:4 11:128 14:27 18:621 29:12"},
    {"map503", 30, true, 59, 3035, 0x0b08495ef810364aull, "1:89 2:7 3:22 4:4 11:67 14:4 18:598 29:4"},
    // The massed map, 216 troops a side. Recorded again when the targeting's best four came to
    // keep a new attack before a worse kept one: among so many troops ties of the weighted
    // kills are common, and the better attacks chosen changed its end; no other map's did.
    {"map900", 6, true, 11, 30287, 0xa26899d76d42a78dull, "1:358 2:15 3:12 6:5 11:7 12:1 14:3 16:9 18:1499 25:1 26:2 29:4"},
};
// clang-format on

}  // namespace soak
