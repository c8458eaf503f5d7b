// The dialog templates of the title, the system menu's settings, the map-clear report and the
// commander level-up: each an empty borderless pop-up that its dialog procedure sizes to its
// background picture.
#pragma once

constexpr int IDD_COMMANDER_LEVEL_UP = 150;
// The full-screen pop-up of the title (and of other screens of the campaign).
constexpr int IDD_POPUP_SCREEN = 152;
constexpr int IDD_COMMANDER_DETAIL = 153;
constexpr int IDD_CLEAR_REPORT = 155;
constexpr int IDD_TITLE_MENU = 182;
constexpr int IDD_PICTURE_SCREEN_EX = 536;
// The title wipe runs in the empty pop-up of the combat result.
constexpr int IDD_TITLE_WIPE = 649;

// Puts the templates into the resource store.
void RegisterTitleReportTemplates();
// Registers those the store does not hold yet (screens opened before the resources were
// registered, as in tests).
void EnsureTitleReportTemplates();
