#include "model/data_file_io.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/disk_file.h"
#include "core/state_resets.h"
#include "platform/os/file.h"
#include "platform/os/folder_list.h"
#include "platform/os/path.h"

namespace {

FileMessageShow g_show_file_message = nullptr;

// The replacing write under way (its boxes run their own message loops, in which the game may
// close) and the temporary file it writes.
struct PendingWrite {
  DiskFile* file;
  std::string temp;
};
PendingWrite* g_pending_write = nullptr;

// Marks a write as under way for as long as it runs.
class PendingWriteMark {
 public:
  explicit PendingWriteMark(PendingWrite* write) : outer_(g_pending_write) {
    g_pending_write = write;
  }
  ~PendingWriteMark() { g_pending_write = outer_; }
  PendingWriteMark(const PendingWriteMark&) = delete;
  PendingWriteMark& operator=(const PendingWriteMark&) = delete;

 private:
  PendingWrite* outer_;
};

void RemoveFile(const std::string& path) { os::DeleteFile(path); }

// The size of a file as the disk has it; -1 when it cannot be read.
int64_t SizeOnDisk(const std::string& path) {
  os::FileHandle h = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (h == os::kInvalidFile) return -1;
  const uint32_t size = os::GetFileSize(h);
  os::CloseHandle(h);
  return size == os::kInvalidFileSize ? -1 : static_cast<int64_t>(size);
}

// A save's temporary file as WriteFileReplacing names it: "<name>.vkg.tmp", in any letter case.
bool IsTemporarySaveName(const std::string& name) {
  static const char kEnd[] = ".vkg.tmp";
  const size_t n = sizeof kEnd - 1;
  if (name.size() <= n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = name[name.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kEnd[i]) return false;
  }
  return true;
}
bool RenameOver(const std::string& from, const std::string& to) {
  return os::MoveFileReplacing(from, to);
}

void ShowFileMessage(win::Hwnd owner, const char* text, const char* path) {
  if (g_show_file_message == nullptr) return;
  std::string message = text;
  message += "\n";
  message += os::PathForDisplay(path);  // as the player reads the folders in the file manager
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
  std::string temp = TemporaryNameOf(path);
  uint64_t expected = 0;
  for (int i = 0; i < count; ++i) expected += pieces[i].size;
  DiskFile file;
  PendingWrite pending{&file, temp};
  PendingWriteMark mark(&pending);
  // The box of a failed creation names the file the player saves, not its temporary twin.
  if (!file.Create(temp.c_str(), path)) {
    RemoveFile(temp);
    return 0;
  }
  for (int i = 0; i < count && !file.HasFailed(); ++i) {
    file.Write(pieces[i].data, static_cast<uint32_t>(pieces[i].size));
  }
  // Every byte on the disk before the rename, and the rename on the disk after it: a power loss
  // keeps either the old file or the new one.
  if (!file.HasFailed()) file.Flush();
  bool failed = file.HasFailed();
  file.Close();
  if (failed) {
    RemoveFile(temp);
    return 0;
  }
  // Only a whole file replaces the old one.
  if (SizeOnDisk(temp) != static_cast<int64_t>(expected) || !RenameOver(temp, path)) {
    RemoveFile(temp);
    ShowFileMessage(owner, "ファイルを書き込めませんでした。", path);
    return 0;
  }
  os::FlushFolderOf(path);
  return 1;
}

void ReleasePendingWrite() {
  if (g_pending_write == nullptr) return;
  g_pending_write->file->Abandon();
  RemoveFile(g_pending_write->temp);
}

std::string TemporaryNameOf(const char* path) { return std::string(path) + ".tmp"; }

int RemoveStaleTemporaryFiles(const char* folder) {
  int removed = 0;
  std::optional<std::vector<os::FolderEntry>> entries = os::ListFolder(folder);
  if (!entries) return 0;
  for (const os::FolderEntry& e : *entries) {
    if (e.is_folder || !IsTemporarySaveName(e.name)) continue;
    if (os::DeleteFile(std::string(folder) + e.name)) ++removed;
  }
  return removed;
}

namespace {
const StateReset kModelDataFileIoReset(ResetStage::kCore, [] {
  SetFileMessageShow(nullptr);
  g_pending_write = nullptr;
});
}  // namespace
