// The program's private messages, based on WM_USER, with their sub-codes in the first parameter.
#pragma once

#include "platform/win/win_types.h"

// Steers the map view; the sub-code says what to do.
constexpr win::Msg UM_VIEW_COMMAND = win::WM_USER + 0;  // 1024
// The game flow of the frame: 2 operation ended, 3 open a music track, 4 play, 5 playing?, 8 title.
constexpr win::Msg UM_GAME_FLOW = win::WM_USER + 1;         // 1025
constexpr win::Msg UM_HQ_UPDATE = win::WM_USER + 2;         // 1026
constexpr win::Msg UM_TOOLTIP = win::WM_USER + 6;           // 1030
constexpr win::Msg UM_RELOAD_WALLPAPER = win::WM_USER + 8;  // 1032
// One tick of the talking face, sent to the talk screen that animates it.
constexpr win::Msg UM_TALK_ANIMATE = win::WM_USER + 9;  // 1033
// The stage messages of BkWindow: each sets the campaign's stage and runs it.
constexpr win::Msg UM_BK_HQ_MENU = win::WM_USER + 20;             // 1044
constexpr win::Msg UM_BK_STRENGTHEN = win::WM_USER + 21;          // 1045
constexpr win::Msg UM_BK_MODIFY = win::WM_USER + 22;              // 1046
constexpr win::Msg UM_BK_TOP_MENU = win::WM_USER + 23;            // 1047
constexpr win::Msg UM_BK_OPERATIONS = win::WM_USER + 24;          // 1048
constexpr win::Msg UM_BK_CORPS = win::WM_USER + 25;               // 1049
constexpr win::Msg UM_BK_SELECT_OPERATION = win::WM_USER + 26;    // 1050
constexpr win::Msg UM_BK_SYSTEM_MENU = win::WM_USER + 27;         // 1051
constexpr win::Msg UM_BK_BRIEFING = win::WM_USER + 28;            // 1052
constexpr win::Msg UM_BK_APPOINT = win::WM_USER + 29;             // 1053
constexpr win::Msg UM_BK_START = win::WM_USER + 30;               // 1054
constexpr win::Msg UM_BK_ANIMATE = win::WM_USER + 31;             // 1055
constexpr win::Msg UM_BK_REEQUIP = win::WM_USER + 34;             // 1058
constexpr win::Msg UM_BK_EXERCISE = win::WM_USER + 35;            // 1059
constexpr win::Msg UM_BK_FINAL_MAPS = win::WM_USER + 36;          // 1060
constexpr win::Msg UM_VIEW_REPAINT = win::WM_USER + 37;           // 1061
constexpr win::Msg UM_LANDFORM_UPDATE = win::WM_USER + 100;       // 1124
constexpr win::Msg UM_LANDFORM_BLINK = win::WM_USER + 101;        // 1125
constexpr win::Msg UM_THINKING_SHOW = win::WM_USER + 103;         // 1127
constexpr win::Msg UM_THINKING_TICK = win::WM_USER + 104;         // 1128
constexpr win::Msg UM_LFDETAILS_UPDATE = win::WM_USER + 107;      // 1131
constexpr win::Msg UM_COUNTRY_INFO_UPDATE = win::WM_USER + 108;   // 1132
constexpr win::Msg UM_STRATEGY_INFO_UPDATE = win::WM_USER + 109;  // 1133
constexpr win::Msg UM_ARM_DETAILS_UPDATE = win::WM_USER + 110;    // 1134
constexpr win::Msg UM_LOAD_LIST_UPDATE = win::WM_USER + 113;      // 1137
constexpr win::Msg UM_TECH_DETAILS_UPDATE = win::WM_USER + 118;   // 1142
constexpr win::Msg UM_NEXT_STEP = win::WM_USER + 111;             // 1135
constexpr win::Msg UM_TECH_LIST_UPDATE = win::WM_USER + 119;      // 1143
constexpr win::Msg UM_TROOP_UPDATE = win::WM_USER + 120;          // 1144
constexpr win::Msg UM_FORMATION_UPDATE = win::WM_USER + 123;      // 1147
constexpr win::Msg UM_SITUATION_UPDATE = win::WM_USER + 124;      // 1148

// Sub-codes of UM_GAME_FLOW.
constexpr win::WParam GAME_FLOW_OPERATION_ENDED = 2;
constexpr win::WParam GAME_FLOW_OPEN_MUSIC = 3;
constexpr win::WParam GAME_FLOW_PLAY_MUSIC = 4;
constexpr win::WParam GAME_FLOW_IS_MUSIC_PLAYING = 5;
constexpr win::WParam GAME_FLOW_RUN_TITLE = 8;

// Frame commands that arrive as WM_COMMAND (the low word of the first parameter).
constexpr int IDM_CARGO_FIRST = 3000;  // 3000 to 3009: the cargo choices of the map
constexpr int IDM_CARGO_LAST = 3009;
constexpr int IDM_LOAD_RECORD = 40055;
constexpr int IDM_ABANDON_OPERATION = 40056;
constexpr int IDM_END_TURN = 40057;
constexpr int IDM_DEV_TEST_FRAME = 40058;
constexpr int IDM_HQ_WINDOW = 40059;
constexpr int IDM_SAVE_AS = 40060;
constexpr int IDM_SAVE = 40061;
constexpr int IDM_SETTINGS = 40062;
constexpr int IDM_NEXT_TROOP = 40063;
constexpr int IDM_BACK_TO_HQ = 40064;
constexpr int IDM_MAP_SIZE = 40065;
constexpr int IDM_UNIT_LIST = 40066;
constexpr int IDM_WEAPON_LIST = 40067;
constexpr int IDM_COUNTRY_INFO = 40068;
constexpr int IDM_SITUATION_GRAPH = 40070;
constexpr int IDM_TECH_LIST = 40071;
constexpr int IDM_MANUAL = 40072;
constexpr int IDM_ABOUT = 40073;
constexpr int IDM_TROOP_INFO = 40074;
constexpr int IDM_ADVICE_WINDOW = 40075;
constexpr int IDM_TERRAIN_INFO = 40076;
constexpr int IDM_OPERATION_INFO = 40077;
constexpr int IDM_TITLE_START = 40078;
constexpr int IDM_TITLE_EXIT = 40079;
constexpr int IDM_TITLE_LOAD = 40080;
constexpr int IDM_REALFIGHT_TEST = 40081;
constexpr int IDM_DEV_LIST_LAUNCHER = 40088;
constexpr int IDM_WEAPON_EXCHANGE = 40135;
constexpr int IDM_EVENT_CHECK = 40138;
constexpr int IDM_AI_STRATEGY_MAP = 42167;
constexpr int IDM_AI_THINK_START = 42168;
constexpr int IDM_AI_THINK_STOP = 42169;
constexpr int IDM_DEBUG_FLAGS = 42208;
constexpr int IDM_NEW_GAME = 42219;
constexpr int IDM_HEX_LINES = 42220;
constexpr int IDM_SIMPLE_HEX = 42221;
constexpr int IDM_VICTORY_CONDITIONS = 42224;
constexpr int IDM_NEW_OPERATION = 42228;
constexpr int IDM_SPECIAL_ORDERS = 42230;
constexpr int IDM_DATA_INFO = 42231;

// Timer ids served by the application timer procedure.
constexpr uintptr_t TIMER_WIPE = 2050;
constexpr uintptr_t TIMER_LANDFORM_BLINK = 8000;
// The top menu's closing animation (on the menu).
constexpr uintptr_t TIMER_MENU_ANIMATION = 8007;
// The thinking window's progress strip (on the thinking window).
constexpr uintptr_t TIMER_THINKING_PROGRESS = 8003;
// The info windows' one-shot deferred actions and their blinking rectangle: set on the window
// that asks, each with a timer procedure of its own (ui/deferred_actions.h, ui/blink.h). Other
// screens use TIMER_DEFERRED_ACTION for deferred actions of their own.
constexpr uintptr_t TIMER_DEFERRED_ACTION = 8100;
constexpr uintptr_t TIMER_DELAYED_POST = 8101;
constexpr uintptr_t TIMER_BLINK = 8103;
constexpr uintptr_t TIMER_HQ_SECOND = 16000;
constexpr uintptr_t TIMER_WAIT_TICK = 16001;
constexpr uintptr_t TIMER_TOOLTIP = 16003;
constexpr uintptr_t TIMER_MAP_ANIMATION = 16008;
constexpr uintptr_t TIMER_TALK_FACE = 16010;
constexpr uintptr_t TIMER_BK_ANIMATION = 16011;
