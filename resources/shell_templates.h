// The dialog templates and the test menu of the shell's screens: the About box, the preview
// panel of the saved-game dialogs, and the developer's event check and debug settings.
#pragma once

// The About box: an empty borderless pop-up that its dialog sizes to the product picture.
constexpr int IDD_ABOUT = 149;
// The About box's size when the product picture cannot be read, in pixels: it still holds the
// version and the button.
constexpr int kAboutTemplateWidth = 300;
constexpr int kAboutTemplateHeight = 285;

// The preview panel that the load and save dialogs show below their lists: 340 x 84 dialog
// units holding, on its right, the read-only text box of the previewed file.
constexpr int IDD_FILE_PREVIEW = 162;
constexpr int IDC_PREVIEW_TEXT = 1059;

// The event check: triggers fired with values typed in.
constexpr int IDD_EVENT_CHECK = 178;
constexpr int IDC_EVENT_TURN = 1112;
constexpr int IDC_EVENT_TRIGGER = 1113;
constexpr int IDC_EVENT_COUNTRY_A = 1114;
constexpr int IDC_EVENT_CORPS_A = 1115;
constexpr int IDC_EVENT_COUNTRY_B = 1116;
constexpr int IDC_EVENT_CORPS_B = 1118;
constexpr int IDC_EVENT_FLAG = 1119;
constexpr int IDC_EVENT_FLAG_SET = 1120;
constexpr int IDC_EVENT_RUN = 1121;
constexpr int IDC_EVENT_X = 1122;
constexpr int IDC_EVENT_Y = 1123;

// The nine debug settings: eight check boxes and the income of one city.
constexpr int IDD_DEBUG_FLAGS = 646;
constexpr int IDC_DEBUG_AI_PLAYS_HUMAN = 1932;
constexpr int IDC_DEBUG_WATCH_AI = 1933;
constexpr int IDC_DEBUG_NO_SEARCH = 1934;
constexpr int IDC_DEBUG_MOVE_KEEPS_ACTION = 1935;
constexpr int IDC_DEBUG_ABILITIES_ON_TROOPS = 1936;
constexpr int IDC_DEBUG_ALWAYS_CRITICAL = 1937;
constexpr int IDC_DEBUG_HIDE_THINK_WINDOW = 1938;
constexpr int IDC_DEBUG_SHOW_THINK_PARAMS = 1939;
constexpr int IDC_DEBUG_CITY_INCOME = 1125;

// The test menu; its first sub-menu "テスト" holds the developer's commands.
constexpr int IDR_TEST_MENU = 140;

// Puts the four templates and the test menu into the resource store.
void RegisterShellTemplates();
// Registers them when the store does not hold them yet (screens opened before the resources
// were registered, as in tests).
void EnsureShellTemplates();
