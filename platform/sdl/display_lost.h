// The end of the program when its X display goes away.
#pragma once

namespace win {

// From now on a lost connection to the X server (the server stopped, the session ended) ends
// the program at once with code 1 and a message naming the display. Xlib's own handler would
// call exit, whose handlers then talk to the dead connection and can spin for ever. Does nothing
// on other video drivers.
void EndAtOnceWhenTheDisplayIsLost();

}  // namespace win
