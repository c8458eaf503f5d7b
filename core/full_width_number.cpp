#include "core/full_width_number.h"

#include <cstdio>
#include <cstring>

namespace {
// Each full-width digit is two CP932 bytes: room for nine of them and the terminator.
const char* const kDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
// No reset (scratch): the number handed out, written by every call before it is read.
char g_text[2 * 9 + 1];
}  // namespace

const char* FullWidthDigit(int n) {
  if (n >= 0 && n <= 9) return kDigits[n];
  if (n == 10) return "Ａ";
  if (n == -1) return "－";
  return nullptr;
}

const char* FormatFullWidthNumber(long long n) {
  if (n < 0 || n > 999999999) return nullptr;
  char plain[16];
  std::snprintf(plain, sizeof plain, "%lld", n);
  g_text[0] = '\0';
  for (const char* p = plain; *p; ++p) std::strcat(g_text, FullWidthDigit(*p - '0'));
  return g_text;
}
