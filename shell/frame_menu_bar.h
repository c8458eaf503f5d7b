// The drawn menu bar along the frame's top edge.
#pragma once

int RegisterFrameMenuWindowClass();
