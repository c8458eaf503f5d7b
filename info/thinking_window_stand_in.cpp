// Stand-ins until the thinking-time window lands: nothing is shown and no strip runs, so the
// computer ends its turn as soon as it has finished.
#include "info/info_windows.h"
#include "info/thinking_window.h"

void UpdateThinkingWindow(int, int) {}
void StopThinkingProgress() {}
int IsThinkingWindowRunning() { return 0; }
