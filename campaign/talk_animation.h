// The face animation of the talk dialogs.
#pragma once

// Sends UM_TALK_ANIMATE to the talk dialog registered for face animation.
void SendTalkAnimationTick();
