// Numbers written in full-width digits for the game's texts.
#pragma once

// "０" to "９" for 0 to 9, "Ａ" for 10, "－" for -1; null for any other value.
const char* FullWidthDigit(int n);
// The decimal digits of n, 0 to 999999999, each as its full-width digit, in one static buffer
// valid until the next call; null for a larger or negative n.
const char* FormatFullWidthNumber(long long n);
