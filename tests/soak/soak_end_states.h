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
    {"map101", 18, true, 34, 2603, 0x83089976648e8d6bull, "1:29 3:5 4:1 7:12 11:23 18:115"},
    {"map102", 15, true, 28, 2483, 0x80288ca9c85e1ba4ull, "1:24 3:8 4:3 7:6 11:16 18:140"},
    {"map103", 7, true, 11, 2449, 0x4e9a1a4500fb1657ull, "1:14 2:2 3:1 7:11 11:2 18:72"},
    {"map104", 10, true, 17, 2449, 0xb506ec1f1cebfae4ull, "1:15 3:6 7:13 11:3 18:104"},
    {"map105", 22, true, 43, 2603, 0x4bf8ad957a456e86ull, "1:36 3:7 4:1 7:7 11:35 18:221"},
    {"map106", 10, true, 18, 2494, 0x1e8dd8d87ceb858aull, "1:29 2:1 3:4 4:4 7:4 11:15 18:113"},
    {"map201", 14, true, 26, 2351, 0x047a135f95e228f0ull, "1:23 3:5 4:1 7:8 11:20 18:145"},
    {"map202", 24, true, 71, 2515, 0xc2a153f6563398aaull, "1:43 2:2 3:33 4:5 7:11 9:1 11:41 18:313"},
    {"map203", 19, true, 35, 2417, 0x04b7a323f2c38479ull, "1:33 2:3 3:11 4:1 7:9 11:24 14:1 18:158 29:1"},
    {"map204", 23, true, 61, 2373, 0x33b95d568381799eull, "1:46 2:7 3:9 4:3 7:11 11:13 12:1 18:227 26:2 29:1"},
    {"map205", 21, true, 40, 2493, 0xe44100b0ec4a1d03ull, "1:34 3:15 4:2 5:2 7:11 11:23 18:161"},
    {"map206", 24, true, 47, 1128, 0x699efbe70d40d159ull, "1:29 3:47 4:2 11:91 18:306"},
    {"map301", 8, true, 14, 3792, 0x81d397476b3365c9ull, "1:36 2:2 3:6 4:1 5:1 7:1 9:1 11:2 12:1 15:1 18:141"},
    {"map302", 26, true, 60, 2504, 0x09c8846db3d3e902ull, "1:55 3:32 4:2 7:14 11:90 18:534 26:1 29:1"},
    {"map303", 26, true, 51, 3094, 0xf1add1fcfc6a0b8bull, "1:48 2:2 3:45 5:1 7:7 11:82 18:281 26:1"},
    {"map304", 26, true, 77, 3811, 0x9150358284b96dceull, "1:53 2:1 3:82 4:2 5:4 7:17 11:81 14:7 18:407 26:1 29:2"},
    {"map305", 17, true, 32, 2386, 0x36c2d67cc9cd7820ull, "1:43 3:18 4:1 5:4 7:9 11:33 12:1 16:2 18:221"},
    {"map306", 26, true, 68, 2995, 0xd3c3e61512f49627ull, "1:64 2:3 3:76 4:3 5:2 7:19 9:1 11:101 18:379 26:1"},
    {"map401", 11, true, 20, 4259, 0x9e25e8ae9a72054dull, "1:51 3:10 4:1 7:4 11:17 18:156 29:1"},
    {"map402", 28, true, 69, 4622, 0x81d23f8a6c233adbull, "1:53 2:2 3:16 4:6 7:25 9:1 11:32 16:1 18:309 29:2"},
    {"map403", 10, true, 18, 2956, 0xdc83b01ffd6975cfull, "1:9 4:2 5:1 7:17 11:2 18:203 26:1 29:1"},
    {"map404", 28, true, 65, 3427, 0x182b55bad683db9full, "1:108 2:1 3:59 4:2 5:1 7:4 11:161 18:504"},
    {"map405", 11, true, 20, 3505, 0x6403fe99c702a8e7ull, "1:26 3:7 4:2 7:15 11:4 12:1 18:185 26:1"},
    {"map406", 28, true, 63, 3233, 0x06fcf40ba27aa6adull, "1:53 2:2 3:30 4:6 6:1 7:11 9:1 11:37 12:1 14:1 18:537 29:7"},
    {"map501", 30, true, 59, 3683, 0xe5f50f2eb57a6169ull, "1:107 2:10 3:105 4:1 11:146 14:9 18:570 29:2"},
    {"map502", 30, true, 59, 4441, 0xdb5214f620faf5b8ull, "1:93 2:1 3:51 4:2 11:140 14:10 18:511"},
    {"map503", 30, true, 59, 2947, 0xf31c9e1834f328a0ull, "1:98 2:5 3:56 4:2 11:108 14:3 18:640"},
    // The massed map, 216 troops a side. Recorded again when the targeting's best four came to
    // keep a new attack before a worse kept one: among so many troops ties of the weighted
    // kills are common, and the better attacks chosen changed its end; no other map's did.
    {"map900", 6, true, 11, 30190, 0xd09d90bd7f627de0ull, "1:349 2:15 3:16 6:1 11:7 12:4 14:12 16:17 18:1496 26:4 29:4"},
};
// clang-format on

}  // namespace soak
