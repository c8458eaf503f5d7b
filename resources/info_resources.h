// The resources of the information windows: the developer test frame's menu, the program's icon
// that their classes carry, and the two empty picture templates of the detail dialogs and the
// picture notices.
#pragma once

// Menu of the developer test frame: "情報表" and "その他".
constexpr int IDR_TEST_FRAME_MENU = 531;
// The program's icon (32 x 32).
constexpr int IDI_PROGRAM = 532;
// The picture screen of the detail dialogs and the headquarters screens.
constexpr int IDD_PICTURE_SCREEN = 534;
// The picture notice of the rules' notices.
constexpr int IDD_PICTURE_NOTICE = 181;

// Commands of the test frame's menu.
constexpr int IDM_TEST_SITUATION = 45081;
constexpr int IDM_TEST_FORMATION = 45080;
constexpr int IDM_TEST_WEAPON_DETAILS = 45054;
constexpr int IDM_TEST_TERRAIN_DETAILS = 45061;
constexpr int IDM_TEST_COUNTRY_INFO = 45062;
constexpr int IDM_TEST_STRATEGY_INFO = 45063;
constexpr int IDM_TEST_ARM_DETAILS = 45064;
constexpr int IDM_TEST_WEAPON_TABLE = 45065;
constexpr int IDM_TEST_LOAD_LIST = 45066;
constexpr int IDM_TEST_TECH_DETAILS = 45071;
constexpr int IDM_TEST_TECH_LIST = 45072;
constexpr int IDM_TEST_TROOP_INFO = 45073;
constexpr int IDM_TEST_DEBUG = 45058;
constexpr int IDM_TEST_LEVEL_UP = 45059;
constexpr int IDM_TEST_SYSTEM_MENU = 45079;
constexpr int IDM_TEST_OCCUPATION = 45056;
constexpr int IDM_TEST_TURN_START = 45060;
constexpr int IDM_TEST_SMALL_EVENT = 45067;
constexpr int IDM_TEST_TECH_ACQUIRED = 45068;
constexpr int IDM_TEST_CONFIRMATION = 45069;
constexpr int IDM_TEST_SORTIE_CHECK = 45070;
constexpr int IDM_TEST_FACTORY = 45075;
constexpr int IDM_TEST_PRODUCTION = 45076;
constexpr int IDM_TEST_MODIFICATION = 45074;
constexpr int IDM_TEST_TOP_MENU = 45077;
constexpr int IDM_TEST_SIMPLE_COMMENT = 45078;

// Puts the menu, the icon and both templates into the resource store.
void RegisterInfoResources();
// Registers them when the store does not hold them yet (windows opened before the resources
// were registered, as in tests).
void EnsureInfoResources();
