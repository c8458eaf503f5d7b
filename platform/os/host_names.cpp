/*
 * Converts file names between their bytes on disk and the CP932 bytes the game uses. Both
 * directions return ASCII names untouched and decode other names strictly, so a malformed name is
 * recognised instead of half converted. From the disk, UTF-8 is tried before CP932; towards the
 * disk, only text that decodes fully as CP932 is rewritten. The encoding table is built on first
 * use by running the CP932 decoder over the possible codes, and later calls share it.
 */
#include "platform/os/host_names.h"

#include <unordered_map>

#include "platform/cp932.h"

namespace os {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<uint8_t>(c) >= 0x80) return false;
  return true;
}

// Decodes strict UTF-8 (shortest forms, no surrogates, at most U+10FFFF); false for anything else.
bool DecodeUtf8(std::string_view text, std::u32string* out) {
  out->clear();
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<uint8_t>(text[i]);
    // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a character and gives -1.
    int extra = b < 0x80             ? 0
                : (b & 0xE0) == 0xC0 ? 1
                : (b & 0xF0) == 0xE0 ? 2
                : (b & 0xF8) == 0xF0 ? 3
                                     : -1;
    if (extra < 0) return false;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= text.size()) return false;
      auto t = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      if ((t & 0xC0) != 0x80) return false;
      // Each further byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
      c = (c << 6) | (t & 0x3F);
    }
    // The smallest code point each length may carry: C0 AF decodes to 0x2F, below 0x80, and is
    // refused.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out->push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// Unicode to CP932 bytes, made once from the decoder's own table so that a name converted one
// way converts back to the same bytes. Where several codes share a character the lowest wins.
const std::unordered_map<char32_t, uint16_t>& EncodeTable() {
  static const auto* table = [] {
    auto* t = new std::unordered_map<char32_t, uint16_t>();
    for (int b = 0x80; b < 0x100; ++b) {
      if (plat::IsCp932LeadByte(static_cast<uint8_t>(b))) continue;
      char one = static_cast<char>(b);
      char32_t c = 0;
      plat::DecodeCp932Char(std::string_view(&one, 1), &c);
      // emplace keeps an existing entry, so the ascending order of both loops, single bytes first,
      // makes the lowest code win.
      if (c != kReplacement && c >= 0x80) t->emplace(c, static_cast<uint16_t>(b));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!plat::IsCp932LeadByte(static_cast<uint8_t>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        char32_t c = 0;
        plat::DecodeCp932Char(std::string_view(pair, 2), &c);
        if (c != kReplacement && c >= 0x80)
          t->emplace(c, static_cast<uint16_t>((lead << 8) | trail));
      }
    }
    return t;
  }();
  return *table;
}

// The Unicode of a CP932 text; false when a byte or a pair is no CP932 character.
bool DecodeCp932Strict(std::string_view text, std::u32string* out) {
  out->clear();
  while (!text.empty()) {
    char32_t c = 0;
    size_t n = plat::DecodeCp932Char(text, &c);
    // A lead byte consumed alone has no valid second byte after it.
    if (c == kReplacement || (n == 1 && plat::IsCp932LeadByte(static_cast<uint8_t>(text[0]))))
      return false;
    out->push_back(c);
    text.remove_prefix(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> GameNameOfHostName(std::string_view host_name) {
  if (IsAscii(host_name)) return std::string(host_name);
  std::u32string codes;
  if (DecodeUtf8(host_name, &codes)) {
    const auto& table = EncodeTable();
    std::string out;
    for (char32_t c : codes) {
      if (c < 0x80) {
        out += static_cast<char>(c);
        continue;
      }
      auto it = table.find(c);
      // A valid UTF-8 name ends here, without being tried as CP932.
      if (it == table.end()) return std::nullopt;
      // Codes above 0xFF are pairs, written lead byte first: 0x82A0 becomes 82 A0.
      if (it->second > 0xFF) out += static_cast<char>(it->second >> 8);
      out += static_cast<char>(it->second & 0xFF);
    }
    return out;
  }
  // The decoded characters serve only as a check; the name keeps its bytes.
  if (DecodeCp932Strict(host_name, &codes)) return std::string(host_name);
  return std::nullopt;
}

std::string HostNameOfGameName(std::string_view game_name) {
  if (IsAscii(game_name)) return std::string(game_name);
  std::u32string codes;
  if (!DecodeCp932Strict(game_name, &codes)) return std::string(game_name);
  return plat::Cp932ToUtf8(game_name);
}

}  // namespace os
