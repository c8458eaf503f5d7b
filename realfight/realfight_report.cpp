// Stand-in until the battle viewer lands: messages go to its log (standard error).
#include "realfight/realfight_report.h"

#include <cstdio>
#include <string>

#include "core/disk_file.h"
#include "platform/win/message_box.h"
#include "realfight/battle_side.h"

void ReportRealFightMessage(const char* text) { std::fprintf(stderr, "realfight: %s\n", text ? text : ""); }

void ReportRealFightError(const char* text, const char* detail) {
  std::fprintf(stderr, "realfight: %s%s\n", text ? text : "", detail ? detail : "");
}

void ShowRealFightErrorBox(const char* text, const char* detail) {
  std::string joined = std::string(text ? text : "") + (detail ? detail : "");
  win::MessageBox(nullptr, joined, "DureZezud 3ZAdir ERROR ", win::MB_OK);
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>* out) {
  DiskFile file;
  uint32_t size = file.SizeOfFile(path);
  if (size == 0 || size > (64u << 20)) return false;
  out->assign(size, 0);
  return file.LoadFile(path, out->data(), size);
}

uint16_t& ViewerFrameSoundSlot() {
  static uint16_t slot = 0xFFFF;
  return slot;
}
