// The dialog templates of the campaign's full screens: each an empty borderless pop-up that its
// dialog procedure sizes to its picture.
#pragma once

// The exercise screen shares the title's pop-up (IDD_POPUP_SCREEN).
#include "resources/info_resources.h"
#include "resources/title_report_templates.h"

// The talk dialogs.
constexpr int IDD_EVENT_TALK = 156;
// The headquarters' section menu.
constexpr int IDD_SECTION_MENU = 157;
// The corps picker, sized to its nine rows, and the corps organisation.
constexpr int IDD_CORPS_PICKER = 647;
constexpr int IDD_CORPS_ORGANIZATION = 648;
// The top menu, the modification screen and the other picture screens take the information
// windows' picture screen (IDD_PICTURE_SCREEN, 534).

// The size the templates give a screen that has not sized itself, in pixels.
constexpr int kScreenTemplateWidth = 640;
constexpr int kScreenTemplateHeight = 480;

// Puts the templates into the resource store.
void RegisterScreenTemplates();
// Registers them, and the title's, when the store does not hold them yet (screens opened before
// the resources were registered, as in tests).
void EnsureScreenTemplates();
