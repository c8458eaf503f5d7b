/*
 * Carries out Windows-style file calls with POSIX ones. A game path is first turned into a host
 * path by ResolvePath, and a handle is the plain file descriptor, which the caller must close with
 * CloseHandle. Open, read, write, seek and flush share one failure variable, which each resets at
 * its start and sets from the error number, so LastFileFailure must be asked before the next such
 * step. The remaining calls report only through their results. The time functions convert between
 * Unix time and 100 ns file times.
 */
#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "platform/os/path.h"

namespace os {
namespace {

constexpr int64_t kUnixEpochIn100ns = 116444736000000000LL;  // 1970-01-01 as a file time

uint64_t ToU64(const FileTime& t) { return (static_cast<uint64_t>(t.high) << 32) | t.low; }
// The first cast keeps the lower 32 bits: 0x100000002 becomes low 2 and high 1. ToU64 is the exact
// reverse.
FileTime FromU64(uint64_t v) {
  return FileTime{static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)};
}

// A file marked read-only has no write bit at all; the administrator's run could still write it,
// so the bits are read, not only the right to write.
bool HostWriteProtected(const std::string& host) {
  struct stat st;
  // A file that does not exist is not protected, which lets CreateFile go on to make it.
  if (stat(host.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) == 0 || access(host.c_str(), W_OK) != 0;
}

// No reset (scratch): set by every step of the file layer before it is read.
FileFailure g_last_failure = FileFailure::kNone;

// Answers false after noting why the step failed.
bool Failed(FileFailure why) {
  // The fixed false lets callers note the reason and leave in a single return statement.
  g_last_failure = why;
  return false;
}

bool FolderOfExists(const std::string& host) {
  const size_t slash = host.find_last_of('/');
  // The slash stays in the folder name, so "/a" gives "/" and not an empty string; a name without
  // a slash lies in the current folder.
  const std::string folder = slash == std::string::npos ? "." : host.substr(0, slash + 1);
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The reason of a failed open of `host` from its error number.
FileFailure OpenFailure(int error, const std::string& host, bool writing) {
  switch (error) {
    case ENOENT:
      // For a reading open ENOENT may mean the file or one of its folders, so the folder is looked
      // up to tell them apart.
      return writing || !FolderOfExists(host) ? FileFailure::kFolderMissing
                                              : FileFailure::kFileMissing;
    case ENOTDIR:
      return FileFailure::kFolderMissing;
    case EACCES:
    case EPERM: {
      if (!writing) return FileFailure::kNotAllowed;
      struct stat st;
      // If the file is there, it refused the write itself; if not, the folder refused to have it
      // made.
      return stat(host.c_str(), &st) == 0 ? FileFailure::kReadOnlyFile
                                          : FileFailure::kReadOnlyFolder;
    }
    case EROFS:
      return FileFailure::kReadOnlyDisk;
    case ENOSPC:
    case EDQUOT:
      return FileFailure::kDiskFull;
    case EFBIG:
      return FileFailure::kFileTooLarge;
    case EISDIR:
    // ENXIO is what a write-only open that does not wait gets from a FIFO without a reader.
    case ENXIO:
      return FileFailure::kNotAFile;
    case ENAMETOOLONG:
      return FileFailure::kNameTooLong;
    default:
      return FileFailure::kOther;
  }
}

// The reason of a failed write or flush from its error number.
FileFailure WriteFailure(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return FileFailure::kDiskFull;
    case EFBIG:
      return FileFailure::kFileTooLarge;
    case EROFS:
      return FileFailure::kReadOnlyDisk;
    default:
      return FileFailure::kOther;
  }
}

FileStamp StampOf(const struct stat& st) {
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  // Seconds and nanoseconds are joined into one number: 2 s and 5 ns make 2000000005.
  stamp.written_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  stamp.changed_ns = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
  return stamp;
}

}  // namespace

bool IsWriteProtected(std::string_view path) {
  std::optional<std::string> host = ResolvePath(path);
  return host && !host->empty() && HostWriteProtected(*host);
}

FileHandle CreateFile(std::string_view path, FileOpen how) {
  g_last_failure = FileFailure::kNone;
  std::optional<std::string> host = ResolvePath(path);
  if (!host || host->empty()) {
    Failed(FileFailure::kNoDrive);
    return kInvalidFile;
  }
  // The administrator's run could open a read-only file for writing: the player's mark holds.
  if (how == FileOpen::kCreateTruncate && HostWriteProtected(*host)) {
    // This has to come before the open, because O_TRUNC would already have emptied the file.
    Failed(FileFailure::kReadOnlyFile);
    return kInvalidFile;
  }
  int flags = O_CLOEXEC;
  switch (how) {
    case FileOpen::kReadExisting:
      flags |= O_RDONLY;
      break;
    case FileOpen::kReadWriteExisting:
      flags |= O_RDWR;
      break;
    case FileOpen::kCreateTruncate:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
  }
  // The open does not wait (a FIFO would hold it until a writer came); what is not a regular
  // file is refused, and a file then reads and writes as usual.
  int fd;
  // A signal may interrupt the open, which is then simply tried again. The mode 0644 counts only
  // for a newly made file and is narrowed by the process's umask.
  do { fd = open(host->c_str(), flags | O_NONBLOCK, 0644); } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    Failed(OpenFailure(errno, *host, how != FileOpen::kReadExisting));
    return kInvalidFile;
  }
  struct stat st;
  // Setting the status flags to 0 takes O_NONBLOCK off again; the access mode chosen at the open
  // is not affected.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
    close(fd);  // folders, FIFOs and devices are not files
    Failed(FileFailure::kNotAFile);
    return kInvalidFile;
  }
  return fd;
}

// Loops because one read may deliver less than asked. The end of the file is no failure: asking
// 100 bytes of a file with 60 left answers true with *done at 60. After an error *done still tells
// how many bytes arrived before it.
bool ReadFile(FileHandle h, void* buffer, uint32_t n, uint32_t* done) {
  g_last_failure = FileFailure::kNone;
  if (done) *done = 0;
  if (h < 0) return Failed(FileFailure::kOther);
  uint32_t total = 0;
  auto* p = static_cast<uint8_t*>(buffer);
  while (total < n) {
    ssize_t got = read(h, p + total, n - total);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (done) *done = total;
      return Failed(FileFailure::kOther);
    }
    if (got == 0) break;
    total += static_cast<uint32_t>(got);
  }
  if (done) *done = total;
  return true;
}

bool WriteFile(FileHandle h, const void* buffer, uint32_t n, uint32_t* done) {
  g_last_failure = FileFailure::kNone;
  if (done) *done = 0;
  if (h < 0) return Failed(FileFailure::kOther);
  uint32_t total = 0;
  const auto* p = static_cast<const uint8_t*>(buffer);
  while (total < n) {
    ssize_t put = write(h, p + total, n - total);
    if (put < 0) {
      if (errno == EINTR) continue;
      Failed(WriteFailure(errno));
      break;
    }
    // Without this exit a write that makes no progress would repeat forever; it is reported as a
    // full disk.
    if (put == 0) {
      Failed(FileFailure::kDiskFull);
      break;
    }
    total += static_cast<uint32_t>(put);
  }
  if (done) *done = total;
  // False after a partial write, with the bytes that did go out counted in *done. A request for 0
  // bytes succeeds.
  return total == n;
}

bool FlushFile(FileHandle h) {
  g_last_failure = FileFailure::kNone;
  if (h < 0) return Failed(FileFailure::kOther);
  int r;
  do { r = fsync(h); } while (r != 0 && errno == EINTR);
  // Failed runs only when fsync did not succeed, and its false becomes the answer.
  return r == 0 || Failed(WriteFailure(errno));
}

bool FlushFolderOf(std::string_view path) {
  std::optional<std::string> host = ResolvePath(path);
  if (!host) return false;
  const size_t slash = host->find_last_of('/');
  // The root needs its own case, since cutting "/a" at slash 0 would leave an empty name.
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : host->substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  close(fd);
  return flushed;
}

uint32_t SetFilePointer(FileHandle h, int32_t distance, int origin) {
  // Failure is assumed from the start, so the early returns below need not set a reason; only the
  // last step clears it.
  g_last_failure = FileFailure::kOther;
  if (h < 0) return kInvalidSetFilePointer;
  // Any origin other than FILE_BEGIN and FILE_CURRENT counts from the end.
  int whence = origin == FILE_BEGIN ? SEEK_SET : origin == FILE_CURRENT ? SEEK_CUR : SEEK_END;
  off_t base = 0;
  if (whence == SEEK_CUR) {
    base = lseek(h, 0, SEEK_CUR);
  } else if (whence == SEEK_END) {
    struct stat st;
    if (fstat(h, &st) != 0) return kInvalidSetFilePointer;
    base = st.st_size;
  }
  if (base < 0) return kInvalidSetFilePointer;
  int64_t target = static_cast<int64_t>(base) + distance;
  // The sum is made in 64 bits and checked before the file position moves. In a file of 100 bytes,
  // -20 from the end gives 80, while -120 gives -20 and is refused. The position 0xFFFFFFFF is
  // refused too, as it could not be told from the failure value.
  if (target < 0 || target >= static_cast<int64_t>(kInvalidSetFilePointer)) {
    g_last_failure = FileFailure::kBadPosition;
    return kInvalidSetFilePointer;
  }
  if (lseek(h, static_cast<off_t>(target), SEEK_SET) < 0) return kInvalidSetFilePointer;
  g_last_failure = FileFailure::kNone;
  return static_cast<uint32_t>(target);
}

uint32_t GetFileSize(FileHandle h) {
  struct stat st;
  // A size that does not fit below the failure value is answered as a failure, not cut to 32 bits.
  if (h < 0 || fstat(h, &st) != 0 || st.st_size >= static_cast<off_t>(kInvalidFileSize))
    return kInvalidFileSize;
  return static_cast<uint32_t>(st.st_size);
}

bool GetFileTime(FileHandle h, FileTime* last_write) {
  struct stat st;
  if (h < 0 || !last_write || fstat(h, &st) != 0) return false;
  // One second is 10000000 units of 100 ns, so one second past the Unix epoch gives
  // 116444736010000000. A time before 1601 would be negative and is refused below.
  int64_t v = kUnixEpochIn100ns + static_cast<int64_t>(st.st_mtim.tv_sec) * 10000000LL +
              st.st_mtim.tv_nsec / 100;
  if (v < 0) return false;
  *last_write = FromU64(static_cast<uint64_t>(v));
  return true;
}

bool GetFileStamp(FileHandle h, FileStamp* stamp) {
  struct stat st;
  if (h < 0 || stamp == nullptr || fstat(h, &st) != 0) return false;
  *stamp = StampOf(st);
  return true;
}

bool FileTimeToLocalFileTime(const FileTime& utc, FileTime* local) {
  if (!local) return false;
  int64_t v = static_cast<int64_t>(ToU64(utc));
  time_t secs = static_cast<time_t>((v - kUnixEpochIn100ns) / 10000000LL);
  struct tm tm_local;
  if (!localtime_r(&secs, &tm_local)) return false;
  // tm_gmtoff is in seconds east of UTC: a zone one hour ahead adds 36000000000 units.
  int64_t shifted = v + static_cast<int64_t>(tm_local.tm_gmtoff) * 10000000LL;
  if (shifted < 0) return false;
  *local = FromU64(static_cast<uint64_t>(shifted));
  return true;
}

bool FileTimeToSystemTime(const FileTime& t, SystemTime* out) {
  if (!out) return false;
  uint64_t v = ToU64(t);
  // Values with the top bit set would turn negative in the signed arithmetic below.
  if (v >= 0x8000000000000000ULL) return false;
  int64_t since_unix = static_cast<int64_t>(v) - kUnixEpochIn100ns;
  int64_t secs = since_unix / 10000000LL;
  int64_t rem = since_unix % 10000000LL;
  // Division rounds toward zero, so times before 1970 leave a negative remainder. One unit before
  // the epoch gives 0 and -1, corrected to second -1 and remainder 9999999, which reads as
  // 23:59:59.999 on 1969-12-31.
  if (rem < 0) {
    rem += 10000000LL;
    --secs;
  }
  time_t tt = static_cast<time_t>(secs);
  struct tm tm_utc;
  if (!gmtime_r(&tt, &tm_utc)) return false;
  out->year = static_cast<uint16_t>(tm_utc.tm_year + 1900);
  out->month = static_cast<uint16_t>(tm_utc.tm_mon + 1);
  out->day_of_week = static_cast<uint16_t>(tm_utc.tm_wday);
  out->day = static_cast<uint16_t>(tm_utc.tm_mday);
  out->hour = static_cast<uint16_t>(tm_utc.tm_hour);
  out->minute = static_cast<uint16_t>(tm_utc.tm_min);
  out->second = static_cast<uint16_t>(tm_utc.tm_sec);
  out->milliseconds = static_cast<uint16_t>(rem / 10000);
  return true;
}

FileFailure LastFileFailure() { return g_last_failure; }

bool CloseHandle(FileHandle h) { return h >= 0 && close(h) == 0; }

}  // namespace os

namespace os {

bool MoveFileReplacing(std::string_view from, std::string_view to) {
  std::optional<std::string> host_from = ResolvePath(from);
  std::optional<std::string> host_to = ResolvePath(to);
  // A rename needs rights on the folder, not on the file it replaces, so the read-only mark has to
  // be checked here.
  if (!host_from || !host_to || HostWriteProtected(*host_to)) return false;
  return ::rename(host_from->c_str(), host_to->c_str()) == 0;
}

bool DeleteFile(std::string_view path) {
  std::optional<std::string> host = ResolvePath(path);
  return host && ::unlink(host->c_str()) == 0;
}

}  // namespace os
