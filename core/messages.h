// The program's private messages, based on WM_USER, with their sub-codes in the first parameter.
#pragma once

#include "platform/win/win_types.h"

// Steers the map view; the sub-code says what to do.
constexpr win::Msg UM_VIEW_COMMAND = win::WM_USER + 0;     // 1024
// The game flow of the frame: 2 operation ended, 3 open a music track, 4 play, 5 playing?, 8 title.
constexpr win::Msg UM_GAME_FLOW = win::WM_USER + 1;        // 1025
constexpr win::Msg UM_HQ_UPDATE = win::WM_USER + 2;        // 1026
constexpr win::Msg UM_TOOLTIP = win::WM_USER + 6;          // 1030
constexpr win::Msg UM_RELOAD_WALLPAPER = win::WM_USER + 8; // 1032
constexpr win::Msg UM_BK_ANIMATE = win::WM_USER + 31;      // 1055
constexpr win::Msg UM_VIEW_REPAINT = win::WM_USER + 37;    // 1061
constexpr win::Msg UM_LANDFORM_BLINK = win::WM_USER + 101; // 1125
constexpr win::Msg UM_NEXT_STEP = win::WM_USER + 111;      // 1135
constexpr win::Msg UM_TROOP_UPDATE = win::WM_USER + 120;   // 1144
// The information windows' updates (the subject in lParam) and the thinking window's steps.
constexpr win::Msg UM_LANDFORM_UPDATE = win::WM_USER + 100;       // 1124
constexpr win::Msg UM_THINKING_SHOW = win::WM_USER + 103;         // 1127
constexpr win::Msg UM_THINKING_TICK = win::WM_USER + 104;         // 1128
constexpr win::Msg UM_LFDETAILS_UPDATE = win::WM_USER + 107;      // 1131
constexpr win::Msg UM_COUNTRY_INFO_UPDATE = win::WM_USER + 108;   // 1132
constexpr win::Msg UM_STRATEGY_INFO_UPDATE = win::WM_USER + 109;  // 1133
constexpr win::Msg UM_ARM_DETAILS_UPDATE = win::WM_USER + 110;    // 1134
constexpr win::Msg UM_LOAD_LIST_UPDATE = win::WM_USER + 113;      // 1137
constexpr win::Msg UM_TECH_DETAILS_UPDATE = win::WM_USER + 118;   // 1142
constexpr win::Msg UM_TECH_LIST_UPDATE = win::WM_USER + 119;      // 1143
constexpr win::Msg UM_FORMATION_UPDATE = win::WM_USER + 123;      // 1147
constexpr win::Msg UM_SITUATION_UPDATE = win::WM_USER + 124;      // 1148

// Sub-codes of UM_GAME_FLOW.
constexpr win::WParam GAME_FLOW_OPERATION_ENDED = 2;
constexpr win::WParam GAME_FLOW_OPEN_MUSIC = 3;
constexpr win::WParam GAME_FLOW_PLAY_MUSIC = 4;
constexpr win::WParam GAME_FLOW_IS_MUSIC_PLAYING = 5;
constexpr win::WParam GAME_FLOW_RUN_TITLE = 8;

// Frame commands that arrive as WM_COMMAND.
constexpr int IDM_ABANDON_OPERATION = 40056;
constexpr int IDM_REALFIGHT_TEST = 40081;
// Frame commands of the information windows (the menu bar's titles 1 and 2).
constexpr int IDM_DEV_TEST_FRAME = 40058;
constexpr int IDM_COUNTRY_INFO = 40068;
constexpr int IDM_SITUATION_GRAPH = 40070;
constexpr int IDM_TECH_LIST = 40071;
constexpr int IDM_TROOP_INFO = 40074;
constexpr int IDM_TERRAIN_INFO = 40076;
constexpr int IDM_OPERATION_INFO = 40077;
constexpr int IDM_WEAPON_EXCHANGE = 40135;

// Timer ids served by the application timer procedure.
constexpr uintptr_t TIMER_WIPE = 2050;
constexpr uintptr_t TIMER_LANDFORM_BLINK = 8000;
// The thinking window's progress strip (on the thinking window).
constexpr uintptr_t TIMER_THINKING_PROGRESS = 8003;
// The info windows' one-shot deferred actions and their blinking rectangle: set on the window
// that asks, each with a timer procedure of its own. A later deferred action on a window
// replaces an earlier one.
constexpr uintptr_t TIMER_DEFERRED_ACTION = 8100;
constexpr uintptr_t TIMER_BLINK = 8103;
constexpr uintptr_t TIMER_HQ_SECOND = 16000;
constexpr uintptr_t TIMER_WAIT_TICK = 16001;
constexpr uintptr_t TIMER_TOOLTIP = 16003;
constexpr uintptr_t TIMER_MAP_ANIMATION = 16008;
constexpr uintptr_t TIMER_TALK_FACE = 16010;
constexpr uintptr_t TIMER_BK_ANIMATION = 16011;
