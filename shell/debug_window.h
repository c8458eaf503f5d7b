// The debug information window.
#pragma once

int RegisterDebugWinClass();
