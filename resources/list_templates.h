// The dialog templates of the lists: the developer list launcher (155) and the viewer host that
// the weapon explanation dialog runs on (163, shared with the battle scene dialog).
#pragma once

// An empty pop-up box that holds the launcher's three buttons of 128 x 24 one under the other.
constexpr int IDD_LIST_LAUNCHER = 155;
// An empty borderless pop-up that its dialog sizes to its background picture.
constexpr int IDD_VIEWER_HOST = 163;

void RegisterListLauncherTemplate();
void RegisterViewerHostTemplate();
