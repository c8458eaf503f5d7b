// Numbers written in full-width digits for the game's texts.
#pragma once

// The decimal digits of n, 0 to 999999999, each as its full-width digit, in one static buffer
// valid until the next call; null for a larger or negative n.
const char* FormatFullWidthNumber(long long n);
