// The thinking-time window that the computer waits for before it ends its turn.
#pragma once

// 1 while the strip runs, else 0: the computer waits for 0 before it ends its turn.
int IsThinkingWindowRunning();
