// A list window's own settings file: a private profile (INI) file whose integers are decimal
// texts. Sections and keys match without regard to case.
#pragma once

#include <string>

class TableIni {
 public:
  explicit TableIni(const char* path);  // the full path, copied (at most 259 bytes)
  ~TableIni();
  TableIni(const TableIni&) = delete;
  TableIni& operator=(const TableIni&) = delete;

  // The integer of the key; when it equals the default (a missing key too) the default is
  // written back, so that the file names every key it may hold.
  int ReadInt(const char* section, const char* key, int default_value);
  void WriteInt(const char* section, const char* key, int value);

 private:
  int flag_ = 1;
  std::string path_;
};
