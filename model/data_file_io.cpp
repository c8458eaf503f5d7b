#include "model/data_file_io.h"

#include <cstdio>
#include <string>

#include "core/disk_file.h"
#include "platform/os/file.h"

namespace {

FileMessageShow g_show_file_message = nullptr;

void RemoveFile(const std::string& path) { os::DeleteFile(path); }
bool RenameOver(const std::string& from, const std::string& to) { return os::MoveFileReplacing(from, to); }

void ShowFileMessage(win::Hwnd owner, const char* text, const char* path) {
  if (g_show_file_message == nullptr) return;
  std::string message = text;
  message += "\n";
  message += path;
  g_show_file_message(owner, message.c_str());
}

}  // namespace

void SetFileMessageShow(FileMessageShow show) { g_show_file_message = show; }

void ReportBadDataFile(win::Hwnd owner, const char* path) {
  ShowFileMessage(owner, "ファイルの内容が正しくないため読み込めません。", path);
}

int ReadExactFile(win::Hwnd owner, const char* path, uint8_t* buffer, size_t size, bool quiet) {
  DiskFile file;
  if (!file.OpenRead(path)) return 0;
  size_t got = file.Read(buffer, static_cast<uint32_t>(size));
  // One byte more must find the end of the file: trailing bytes make it another file.
  uint8_t probe = 0;
  size_t more = (got == size && !file.HasFailed()) ? file.Read(&probe, 1) : 0;
  bool failed = file.HasFailed();
  file.Close();
  if (failed) return 0;
  if (got != size || more != 0) {
    if (!quiet) ShowFileMessage(owner, "ファイルの大きさが正しくないため読み込めません。", path);
    return 0;
  }
  return 1;
}

int WriteFileReplacing(win::Hwnd owner, const char* path, const FilePiece* pieces, int count) {
  std::string temp = std::string(path) + ".tmp";
  DiskFile file;
  if (!file.Create(temp.c_str())) {
    RemoveFile(temp);
    return 0;
  }
  for (int i = 0; i < count && !file.HasFailed(); ++i) {
    file.Write(pieces[i].data, static_cast<uint32_t>(pieces[i].size));
  }
  bool failed = file.HasFailed();
  file.Close();
  if (failed) {
    RemoveFile(temp);
    return 0;
  }
  if (!RenameOver(temp, path)) {
    RemoveFile(temp);
    ShowFileMessage(owner, "ファイルを書き込めませんでした。", path);
    return 0;
  }
  return 1;
}
