// Private-profile (INI) files: "[section]" lines and "key=value" lines, CP932 bytes throughout.
// Section and key names match ignoring the case of ASCII letters; values are trimmed of spaces
// and tabs and of one pair of enclosing quotes, as the system's reader does.
//
// The files are outside input: a file larger than kMaxProfileFileBytes, or anything but a regular
// file (a FIFO, a device), is read as if it were missing (and is never rewritten), and a line
// longer than kMaxProfileLineBytes is ignored (and kept as it is when the file is rewritten).
// Paths are game paths (see path.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace os {

constexpr size_t kMaxProfileFileBytes = 1u << 20;
constexpr size_t kMaxProfileLineBytes = 4096;

// Copies the value of the key (or `def` when the file, the section or the key is missing) into
// `out`, cut at a character boundary to fit `size` bytes with the terminator. Answers the number
// of bytes copied, the terminator not counted.
uint32_t GetPrivateProfileString(std::string_view section, std::string_view key,
                                 std::string_view def, char* out, uint32_t size,
                                 std::string_view file);

// The value of the key read as a decimal integer: leading spaces, an optional sign, then the
// digits up to the first other character (none gives 0); `def` when the key is missing or empty.
int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t def,
                             std::string_view file);

// Sets the key to the value, adding the section and the key when missing and keeping every other
// line and the order of the file. The file is replaced whole (a temporary file renamed into
// place). A value that the reader would trim (enclosing blanks or quotes) is written inside a
// pair of double quotes, so that it reads back as given. False, with nothing written, when the
// file cannot be written (read-only, not a regular file, too large), or when a name or the value
// holds a line break or a zero byte (it would change other keys of the file), or when the
// section line or the key line would read back as another name or value (a key beginning with
// '[' or ';', a section name ending in a lead byte or with enclosing blanks, a line longer than
// kMaxProfileLineBytes).
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view file);

// One key of a WritePrivateProfileKeys call and the value it is set to.
struct ProfileKey {
  std::string_view key;
  std::string_view value;
};
// Sets every key in order, as WritePrivateProfileString does, in one replacement of the file:
// either all of them are written or, when any one of them could not be (see above), none is and
// the file stays as it was.
bool WritePrivateProfileKeys(std::string_view section, std::span<const ProfileKey> keys,
                             std::string_view file);

// True when WritePrivateProfileString takes `value` for a key: it holds no line break or zero
// byte, and the key line reads back as the same value. A reader that keeps a value the writer
// refuses makes every later write of the file fail: what the file cannot hold again is better
// not taken in.
bool IsWritableProfileValue(std::string_view value);

// How a file stands for a rewrite with the keys set (as WritePrivateProfileKeys would make it).
enum class ProfileRoom {
  kFits,            // missing, or rewritten it stays within kMaxProfileFileBytes
  kTooLargeToRead,  // larger than kMaxProfileFileBytes: it reads as missing
  kTooLargeToKeep,  // it reads, but rewritten (every line ending in CR LF, the keys set) it would
                    // be larger than kMaxProfileFileBytes
};
ProfileRoom CheckProfileRoom(std::string_view section, std::span<const ProfileKey> keys,
                             std::string_view file);

// Replaces a file too large to be rewritten (see CheckProfileRoom) with one that holds only the
// section and the keys, in order; the file's other lines are dropped. Refused, with the file as
// it was, as WritePrivateProfileKeys refuses (read-only, not a regular file, a name or value
// the file cannot hold), and when the file is not too large to be rewritten.
bool ReplacePrivateProfile(std::string_view section, std::span<const ProfileKey> keys,
                           std::string_view file);

// Removes the temporary twins ("<file name>.XXXXXX.tmp", six letters or digits, beside it) that a
// write of `file` killed before its rename left; the number removed. Only files are removed.
int RemoveStaleProfileTwins(std::string_view file);

}  // namespace os
