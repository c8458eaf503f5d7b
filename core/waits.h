// The program's two waits.
#pragma once

// The modal wait: n + 1 runs of 16 ms on the clock during which no message reached the frame
// (its own tick aside), pumping messages meanwhile. A quit message ends it and is posted again.
void WaitTicks(int n);
// Waits until more than n x 100 ms have passed, handling no messages.
void WaitTenths(int n);
