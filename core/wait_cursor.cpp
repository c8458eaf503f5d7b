#include "core/wait_cursor.h"

// Stand-ins until the cursors land: the shape is not changed yet.
void ShowWaitCursor() {}
void ShowArrowCursor() {}
