#include "campaign/talk_animation.h"

// Stand-in until the talk dialogs land: no dialog animates a face yet.
void SendTalkAnimationTick() {}
