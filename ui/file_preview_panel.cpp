#include "ui/file_preview_panel.h"

#include <string>

#include "core/disk_file.h"
#include "model/game_image.h"

// Stand-in until the load and save dialogs land: there is no list to empty yet.
void ClearFilePreviewCountries() {}

int ReadMapPreviewAt(const char* folder, const char* name) {
  ClearFilePreviewCountries();
  if (!name || !name[0]) return 0;
  std::string path = std::string(folder ? folder : "") + "\\" + name;
  if (!FileExists(path.c_str())) return 0;
  return ReadMapPreview(path.c_str());
}
