/*
 * Runs each file step in a loop that ends when the step succeeds or the user stops choosing Retry.
 * OpenWith has its own loop for opening, and the steps on an open handle go through Repeat. Both
 * report a failure through ReportFailure and ReportError, which turn the box's answer into
 * status_. That status is the shared state: once it is other than kOk, Repeat refuses further
 * steps. LoadFile and SizeOfFile put these steps together and close the file themselves.
 */
#include "core/disk_file.h"

#include <string>

#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

bool FileExists(const char* name) {
  if (!name || !name[0]) return false;
  os::FileHandle h = os::CreateFile(name, os::FileOpen::kReadExisting);
  if (h == os::kInvalidFile) return false;
  os::CloseHandle(h);
  return true;
}

DiskFile::~DiskFile() { Close(); }

namespace {

// The reason of a failed step, on its own line below the box's text; none when the file layer
// gave none.
const char* FailureReason(os::FileFailure why) {
  // There is no default case: a value not listed here falls through to the final null, and the box
  // then has no reason line.
  switch (why) {
    case os::FileFailure::kNone:
      return nullptr;
    case os::FileFailure::kNoDrive:
      return "ドライブがありません。";
    case os::FileFailure::kFolderMissing:
      return "フォルダがありません。";
    case os::FileFailure::kFileMissing:
      return "ファイルがありません。";
    case os::FileFailure::kReadOnlyFile:
      return "ファイルが読み取り専用です。";
    case os::FileFailure::kReadOnlyFolder:
      return "フォルダに書き込めません（読み取り専用）。";
    case os::FileFailure::kReadOnlyDisk:
      return "ディスクが読み取り専用です。";
    case os::FileFailure::kDiskFull:
      return "ディスクに空きがありません。";
    case os::FileFailure::kFileTooLarge:
      return "ファイルがこれ以上大きくなれません。";
    case os::FileFailure::kNotAFile:
      return "ファイルではありません。";
    case os::FileFailure::kNotAllowed:
      return "ファイルを開く許可がありません。";
    case os::FileFailure::kNameTooLong:
      return "名前が長すぎます。";
    case os::FileFailure::kBadPosition:
      return "ファイルのその位置には移れません。";
    case os::FileFailure::kOther:
      return "ディスクの読み書きに失敗しました。";
  }
  return nullptr;
}

}  // namespace

void DiskFile::ReportFailure(const char* detail, os::FileFailure why) {
  std::string text = detail ? detail : "";
  if (const char* reason = FailureReason(why)) {
    text += '\n';
    text += reason;
  }
  ReportError(text.c_str());
}

void DiskFile::ReportError(const char* detail) {
  int answer = win::MessageBox(win::GetDesktopWindow(), detail ? detail : "", "デイスクエラー",
                               win::MB_ABORTRETRYIGNORE);
  // Any answer but Retry or Abort counts as Ignore.
  status_ = answer == win::IDRETRY ? kRetry : answer == win::IDABORT ? kAbort : kIgnore;
  // Abandon may have run while the box was waiting, and the line above has just overwritten its
  // kAbort. Without this, a Retry would send the caller's loop round again.
  if (abandoned_) status_ = kAbort;  // given up while the box was up: no Retry
  if (status_ != kRetry && close_on_failure_ == 1) Close();
}

int DiskFile::OpenWith(const char* name, const char* shown_as, os::FileOpen how, bool keep_time) {
  Close();  // a handle still open from before would be lost
  // The read-only mark is looked at on every round, so a player who clears it and chooses Retry
  // gets the file created.
  for (;;) {
    // The file the player saves as, marked read-only, is not written over through its twin.
    const bool protected_target = how == os::FileOpen::kCreateTruncate && shown_as != nullptr &&
                                  os::IsWriteProtected(shown_as);
    handle_ = protected_target ? os::kInvalidFile : os::CreateFile(name ? name : "", how);
    if (handle_ != os::kInvalidFile) break;
    // A protected target never reached CreateFile, so its reason is given directly instead of
    // being asked from the file layer.
    ReportFailure(os::PathForDisplay(shown_as != nullptr ? shown_as : (name ? name : "")).c_str(),
                  protected_target ? os::FileFailure::kReadOnlyFile : os::LastFileFailure());
    if (status_ != kRetry) return 0;
  }
  // Only a Retry is cleared. An Abort or Ignore from an earlier step stays, so the open can return
  // 1 while later steps still refuse.
  if (status_ == kRetry) status_ = kOk;
  if (keep_time && os::GetFileTime(handle_, &write_time_)) {
    os::FileTimeToLocalFileTime(write_time_, &local_write_time_);
    os::FileTimeToSystemTime(local_write_time_, &write_date_);
  }
  return 1;
}

int DiskFile::OpenRead(const char* name) {
  return OpenWith(name, nullptr, os::FileOpen::kReadExisting, true);
}

int DiskFile::Create(const char* name, const char* shown_as) {
  return OpenWith(name, shown_as, os::FileOpen::kCreateTruncate, false);
}

// Retry finds the handle still open, because ReportError closes it only on the other answers.
template <class Step>
bool DiskFile::Repeat(const char* error, Step step) {
  if (status_ != kOk) return false;
  // Repeating the step cannot bring a handle back, so it fails after one box whatever the answer.
  if (handle_ == os::kInvalidFile) {
    ReportError("ハンドルエラー");
    return false;
  }
  for (;;) {
    if (step()) {
      // Clears the kRetry left by an earlier round, which would make the next step refuse.
      status_ = kOk;
      return true;
    }
    ReportFailure(error, os::LastFileFailure());
    if (status_ != kRetry) return false;
  }
}

uint32_t DiskFile::Read(void* buffer, uint32_t n) {
  uint32_t done = 0;
  const bool read = Repeat("リードエラー", [&] {
    // Set to 0 on each round, so a failed attempt's count is not carried into the next.
    done = 0;
    return os::ReadFile(handle_, buffer, n, &done);
  });
  return read ? done : 0;
}

int DiskFile::Write(const void* buffer, uint32_t n) {
  // A write the disk cut short has put its first bytes in the file: Retry writes the whole
  // buffer again from where this write began, never after the part already written.
  const uint32_t start = os::SetFilePointer(handle_, 0, os::FILE_CURRENT);
  return Repeat("書き込みエラー",
                [&] {
                  // If a write of 100 bytes at position 400 fails after 30, Retry goes back to
                  // 400, not 430. On the first round the seek leaves the position where it is.
                  if (start == os::kInvalidSetFilePointer ||
                      os::SetFilePointer(handle_, static_cast<int32_t>(start), os::FILE_BEGIN) !=
                          start)
                    return false;
                  uint32_t done = 0;
                  return os::WriteFile(handle_, buffer, n, &done);
                })
             ? 1
             : 0;
}

int DiskFile::Flush() {
  return Repeat("書き込みエラー", [&] { return os::FlushFile(handle_); }) ? 1 : 0;
}

int DiskFile::Seek(int32_t distance, int origin) {
  const int how = origin == 0 ? os::FILE_BEGIN : origin == 1 ? os::FILE_CURRENT : os::FILE_END;
  return Repeat("シークエラー",
                [&] {
                  return os::SetFilePointer(handle_, distance, how) != os::kInvalidSetFilePointer;
                })
             ? 1
             : 0;
}

// The status alone would not be enough, since a box still up sets it again from its answer;
// abandoned_ stays true for the object's life.
void DiskFile::Abandon() {
  Close();
  abandoned_ = true;
  status_ = kAbort;
}

bool DiskFile::Close() {
  if (handle_ == os::kInvalidFile) return false;
  os::CloseHandle(handle_);
  handle_ = os::kInvalidFile;
  return true;
}

bool DiskFile::LoadFile(const char* name, void* buffer, uint32_t n) {
  bool whole = false;
  // OpenRead can return 1 with an earlier failure still in status_, hence the second test. A file
  // longer than n passes, since only the first n bytes are asked for.
  if (OpenRead(name) && status_ == kOk) whole = Read(buffer, n) == n && status_ == kOk;
  Close();
  return whole;
}

uint32_t DiskFile::SizeOfFile(const char* name) {
  uint32_t size = 0;
  if (OpenRead(name) && status_ == kOk) {
    size = os::GetFileSize(handle_);
    // The file layer's failure value must not reach the caller as a size. An empty file also gives
    // 0, so the result alone does not tell the two apart.
    if (size == os::kInvalidFileSize) size = 0;
  }
  Close();
  return size;
}
