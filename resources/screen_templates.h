// The dialog templates of the campaign's full screens: each an empty borderless pop-up that its
// dialog procedure sizes to its picture.
#pragma once

// The exercise screen, the title and the other pop-up screens.
constexpr int IDD_POPUP_SCREEN = 152;
// The talk dialogs.
constexpr int IDD_EVENT_TALK = 156;
// The top menu, the modification screen and the other picture screens.
constexpr int IDD_PICTURE_SCREEN = 534;

// The size the templates give a screen that has not sized itself, in pixels.
constexpr int kScreenTemplateWidth = 640;
constexpr int kScreenTemplateHeight = 480;

// Puts the templates into the resource store.
void RegisterScreenTemplates();
// Registers them when the store does not hold them yet (screens opened before the resources
// were registered, as in tests).
void EnsureScreenTemplates();
