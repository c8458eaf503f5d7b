// The tooltip window.
#pragma once

int RegisterToolTipClass();
