// The dialog templates of the lists: the developer list launcher (155) and the viewer host that
// the weapon explanation dialog runs on (163, shared with the battle scene dialog).
#pragma once

// The launcher's three buttons of 128 x 24 stand one under the other at the top left of the
// empty pop-up it shares with the map-clear report (registered with the title's templates).
constexpr int IDD_LIST_LAUNCHER = 155;
// The viewer host (163), an empty borderless pop-up that its dialog sizes itself, is the battle
// viewer's (resources/viewer_templates.h).
#include "resources/viewer_templates.h"
