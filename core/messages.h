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

// Sub-codes of UM_GAME_FLOW.
constexpr win::WParam GAME_FLOW_OPERATION_ENDED = 2;
constexpr win::WParam GAME_FLOW_OPEN_MUSIC = 3;
constexpr win::WParam GAME_FLOW_PLAY_MUSIC = 4;
constexpr win::WParam GAME_FLOW_IS_MUSIC_PLAYING = 5;
constexpr win::WParam GAME_FLOW_RUN_TITLE = 8;

// Frame commands that arrive as WM_COMMAND.
constexpr int IDM_ABANDON_OPERATION = 40056;
constexpr int IDM_REALFIGHT_TEST = 40081;

// Timer ids served by the application timer procedure.
constexpr uintptr_t TIMER_WIPE = 2050;
constexpr uintptr_t TIMER_LANDFORM_BLINK = 8000;
constexpr uintptr_t TIMER_HQ_SECOND = 16000;
constexpr uintptr_t TIMER_WAIT_TICK = 16001;
constexpr uintptr_t TIMER_TOOLTIP = 16003;
constexpr uintptr_t TIMER_MAP_ANIMATION = 16008;
constexpr uintptr_t TIMER_TALK_FACE = 16010;
constexpr uintptr_t TIMER_BK_ANIMATION = 16011;
