/*
 * Turns a number into full-width text, digit by digit.
 */
#include "ui/full_width_number.h"

#include <cstdio>
#include <cstring>

namespace {
// Each full-width digit is two CP932 bytes.
const char* const kDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
// Nine digits need 9 * 2 + 1 = 19 bytes, so the accepted range fits.
char g_text[32];
}  // namespace

const char* FormatFullWidthNumber(long long n) {
  if (n < 0 || n > 999999999) return nullptr;
  char plain[16];
  std::snprintf(plain, sizeof plain, "%lld", n);
  g_text[0] = '\0';
  for (const char* p = plain; *p; ++p) std::strcat(g_text, kDigits[*p - '0']);
  return g_text;
}
