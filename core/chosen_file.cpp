/*
 * Keeps one path together with the offset of its file name and a copy of its folder part. Both
 * setters go through Choose, which replaces all three at once, and the getters return pointers
 * into that shared record, so their text changes with the next choice.
 */
#include "core/chosen_file.h"

#include <cstring>
#include <string>

#include "core/state_resets.h"
#include "platform/cp932.h"
#include "platform/os/path.h"

namespace {

struct ChosenFile {
  char path[kPathBytes] = "";
  char folder[kPathBytes] = "";  // the path cut at the name offset
  uint16_t name_offset = 0;
};

ChosenFile g_chosen;

void Choose(const char* path, size_t name_offset) {
  size_t n = path ? strnlen(path, kPathBytes) : 0;
  // No terminator within kPathBytes means the path is too long; it then counts as empty, and the
  // offset is cut to 0 below.
  if (n >= kPathBytes) n = 0;
  char copy[kPathBytes];  // the path may be the chosen path itself
  if (n) std::memcpy(copy, path, n);
  copy[n] = '\0';
  // Zeroes the whole record, which also supplies the terminator of the folder copied below.
  g_chosen = ChosenFile{};
  std::memcpy(g_chosen.path, copy, n + 1);
  if (name_offset > n) name_offset = n;
  g_chosen.name_offset = static_cast<uint16_t>(name_offset);
  std::memcpy(g_chosen.folder, copy, name_offset);
}

void CopyPart(const std::string& part, char* out, const char* suffix = "") {
  if (!out) return;
  std::string whole = part.empty() ? part : part + suffix;
  size_t n = plat::Cp932CutLength(whole, kPathPartBytes - 1);
  std::memcpy(out, whole.data(), n);
  out[n] = '\0';
}

}  // namespace

void SetChosenFile(const char* path) {
  size_t n = path ? strnlen(path, kPathBytes) : 0;
  std::string_view whole(path ? path : "", n < kPathBytes ? n : 0);
  os::SplitPathParts parts = os::SplitPath(whole);
  // For "E:/maps/a.vkg" the drive has 2 bytes and the folder 6, so the name starts at offset 8.
  Choose(path, parts.drive.size() + parts.dir.size());
}

void SetChosenFileFromDialog(const char* path, uint16_t name_offset) { Choose(path, name_offset); }

void ClearChosenFile() {
  uint16_t offset = g_chosen.name_offset;
  g_chosen = ChosenFile{};
  g_chosen.name_offset = offset;
}

const char* GetChosenFilePath() { return g_chosen.path; }

const char* GetChosenFileName() {
  size_t n = std::strlen(g_chosen.path);
  // The offset can exceed the length after ClearChosenFile; the result is then the terminator, an
  // empty text.
  return g_chosen.path + (g_chosen.name_offset < n ? g_chosen.name_offset : n);
}

const char* GetChosenFileFolder() { return g_chosen.folder; }

// Only the path's extension is lower-cased, so an extension passed as ".VKG" never matches.
int CompareFileExtension(const char* path, const char* extension) {
  std::string ext = os::SplitPath(path ? path : "").ext;
  if (ext.empty()) return 2;
  for (size_t i = 0; i < ext.size(); ++i) {
    // The second byte of such a character can have the value of a capital letter, and changing it
    // would make another character.
    if (plat::IsCp932LeadByte(static_cast<uint8_t>(ext[i])) && i + 1 < ext.size()) {
      ++i;  // a double-byte character's second byte is no letter
      continue;
    }
    if (ext[i] >= 'A' && ext[i] <= 'Z') ext[i] = static_cast<char>(ext[i] - 'A' + 'a');
  }
  return ext == (extension ? extension : "") ? 0 : 1;
}

void SplitFilePath(const char* path, char* drive, char* folder, char* name, char* extension) {
  os::SplitPathParts parts = os::SplitPath(path ? path : "");
  CopyPart(parts.drive, drive, "/");
  CopyPart(parts.dir, folder);
  CopyPart(parts.fname, name);
  CopyPart(parts.ext, extension);
}

namespace {
const StateReset kCoreChosenFileReset(ResetStage::kCore, ClearChosenFile);
}  // namespace
