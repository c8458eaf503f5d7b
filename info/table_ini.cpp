/*
 * Reads and writes the integers of one INI file through the profile calls; ReadInt may write as
 * well, so even reading can change the file.
 */
#include "info/table_ini.h"

#include <string>

#include "core/data_paths.h"
#include "platform/os/profile.h"

TableIni::TableIni(const char* path) : path_(path != nullptr ? path : "") {
  // Leaves room for a terminator within kPathBytes.
  if (path_.size() >= kPathBytes) path_.resize(kPathBytes - 1);
}

TableIni::~TableIni() { flag_ = 0; }

int TableIni::ReadInt(const char* section, const char* key, int default_value) {
  const int value = os::GetPrivateProfileInt(section, key, default_value, path_);
  if (value == default_value) WriteInt(section, key, default_value);
  return value;
}

void TableIni::WriteInt(const char* section, const char* key, int value) {
  os::WritePrivateProfileString(section, key, std::to_string(value), path_);
}
