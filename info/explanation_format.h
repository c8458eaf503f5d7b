// The layout of the weapon explanation files "unitmsg.dat" (the short messages) and
// "unitpara.dat" (the long explanations): one container read by the game and written by the
// sample-set generator alike.
//
//   0   16 bytes  signature "SC.ZUL ver 1.00" and a zero byte
//   16  u16       record count (the end record counted)
//   18  u16       offset of the text area from the start of the file
//   20  records, each `length` bytes after the one before:
//         0 u16 kind (4: the end record)   2 u16 length   4 u16 key (weapon id + 1)
//         6 32 bytes kept with the record  38 u32 text offset from the start of the text area
//   texts: zero-terminated CP932, lines separated by CR LF
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace explanation {

inline constexpr char kSignature[16] = "SC.ZUL ver 1.00";
inline constexpr size_t kSignatureBytes = 16;
inline constexpr size_t kRecordCount = 16;
inline constexpr size_t kTextAreaOffset = 18;
inline constexpr size_t kFirstRecord = 20;

inline constexpr size_t kKind = 0;
inline constexpr size_t kLength = 2;
inline constexpr size_t kKey = 4;
inline constexpr size_t kKept = 6;
inline constexpr size_t kKeptBytes = 32;
inline constexpr size_t kTextOffset = 38;
// The bytes of a record the readers use; the game's own files have records of exactly this size.
inline constexpr size_t kRecordBytes = 42;
// The widest record the short-message reader's record area holds.
inline constexpr size_t kWidestRecordBytes = 44;

inline constexpr uint16_t kEndKind = 4;
inline constexpr uint16_t kTextKind = 1;

// Files larger than this are no explanation files (65535 records and their texts fit easily).
inline constexpr size_t kMaxFileBytes = 16u << 20;

// One record to write: the key (weapon id + 1) and its text, CR LF between lines.
struct Entry {
  uint16_t key = 0;
  std::string text;
};

// The bytes of a whole file: the records in the order given, then the end record, then the texts
// (the sample-set generator writes the game's two files with it).
std::vector<uint8_t> BuildFile(const std::vector<Entry>& entries);

}  // namespace explanation
