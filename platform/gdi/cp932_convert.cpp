// CP932 <-> Unicode. Decoding goes through a table of every CP932 code, built once with
// iconv; encoding (rare: titles and typed text) calls iconv directly.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/cp932.h"

namespace plat {
namespace {

// Converts text between CP932 and Unicode. Decoding takes one character at a time: DecodeCp932Char
// picks a slot in a 65536-entry table and reports how many bytes it used, and the two whole-string
// decoders loop on that count. The table is filled on the first lookup and kept for the life of
// the process. Encoding opens its own converter on every call. Input that cannot be converted
// becomes U+FFFD when decoding and '?' when encoding.
constexpr char32_t kReplacement = 0xFFFD;

// Unicode of every single byte (index 0..255) and double byte (lead << 8 | trail).
struct DecodeTable {
  std::vector<char32_t> codes = std::vector<char32_t>(65536, kReplacement);
};

char32_t ConvertOne(iconv_t cd, const char* bytes, size_t length) {
  char in_buf[2] = {bytes[0], length > 1 ? bytes[1] : '\0'};
  char out_buf[8] = {};
  char* in = in_buf;
  char* out = out_buf;
  size_t in_left = length;
  size_t out_left = sizeof(out_buf);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Exactly four output bytes mean one UTF-32 unit. A code that yields none or two becomes the
  // replacement, as a slot holds only one.
  if (iconv(cd, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1) || in_left != 0 ||
      out_left != sizeof(out_buf) - 4) {
    return kReplacement;
  }
  char32_t c = 0;
  for (int i = 0; i < 4; ++i)
    c |= static_cast<char32_t>(static_cast<uint8_t>(out_buf[i])) << (8 * i);
  return c;
}

const DecodeTable& Table() {
  static const DecodeTable* table = [] {
    auto* t = new DecodeTable();
    // Naming the byte order keeps iconv from writing a byte-order mark and lets ConvertOne
    // assemble the bytes the same way on any host.
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      std::fprintf(stderr, "cp932: the C library has no CP932 converter; only ASCII will show\n");
      for (int b = 0; b < 0x80; ++b) t->codes[static_cast<size_t>(b)] = static_cast<char32_t>(b);
      return t;
    }
    for (int b = 0; b < 256; ++b) {
      if (IsCp932LeadByte(static_cast<uint8_t>(b))) continue;
      char c = static_cast<char>(b);
      // ASCII bypasses iconv, so 0x5C stays a backslash whatever the converter maps it to.
      t->codes[static_cast<size_t>(b)] =
          b < 0x80 ? static_cast<char32_t>(b) : ConvertOne(cd, &c, 1);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsCp932LeadByte(static_cast<uint8_t>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        t->codes[static_cast<size_t>((lead << 8) | trail)] = ConvertOne(cd, pair, 2);
      }
    }
    iconv_close(cd);
    return t;
  }();
  return *table;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Returns the bytes used: 0 only for empty text, so loops that strip them always end. The bytes
// 0x82 0xA0 read slot 0x82A0 and give U+3042; a lead byte at the end of the text gives U+FFFD and
// uses 1.
size_t DecodeCp932Char(std::string_view text, char32_t* code) {
  if (text.empty()) {
    *code = 0;
    return 0;
  }
  auto lead = static_cast<uint8_t>(text[0]);
  if (IsCp932LeadByte(lead)) {
    if (text.size() < 2) {
      *code = kReplacement;
      return 1;
    }
    auto trail = static_cast<uint8_t>(text[1]);
    *code = Table().codes[(size_t{lead} << 8) | trail];
    // Both bytes go even when the pair is unassigned, so a bad trail byte is not decoded again by
    // itself.
    return 2;
  }
  *code = Table().codes[lead];
  return 1;
}

std::u32string Cp932ToUtf32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t c = 0;
    size_t n = DecodeCp932Char(text, &c);
    out += c;
    text.remove_prefix(n);
  }
  return out;
}

std::string Cp932ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  while (!text.empty()) {
    char32_t c = 0;
    size_t n = DecodeCp932Char(text, &c);
    AppendUtf8(out, c);
    text.remove_prefix(n);
  }
  return out;
}

std::string Utf8ToCp932(std::string_view text) {
  std::string out;
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // Works on bytes, not characters: a three-byte character leaves three question marks here but
    // one in the loop below.
    for (char c : text) out += static_cast<uint8_t>(c) < 0x80 ? c : '?';
    return out;
  }
  std::vector<char> in_copy(text.begin(), text.end());
  char* in = in_copy.data();
  size_t in_left = in_copy.size();
  std::array<char, 256> buffer{};
  while (in_left > 0) {
    char* o = buffer.data();
    size_t out_left = buffer.size();
    size_t r = iconv(cd, &in, &in_left, &o, &out_left);
    // Appended before the error check, so characters converted ahead of a bad one are kept. On
    // E2BIG the loop just goes round with the buffer free again.
    out.append(buffer.data(), buffer.size() - out_left);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      // A character CP932 lacks, or a malformed byte: one '?' and skip the UTF-8 sequence.
      out += '?';
      // iconv leaves its input pointer at the start of the failing sequence. At least one byte is
      // dropped, so the loop advances even on a stray continuation byte.
      size_t skip = 1;
      while (skip < in_left && (static_cast<uint8_t>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      in_left -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace plat
