#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace corvane {

/// One file the run writes, and what it leaves the user holding when
/// something fails:
/// - Written anew, an ordinary file's new content goes beside it under a
///   replacement's name (the file's name followed by
///   ".kxcorvane-<process number>.tmp", so that a user who finds one knows
///   whose it is) and takes the file's place only when Close has written
///   all of it; until then, and after any failure, the old file stays as it
///   was. A link keeps being a link to the file it names. Pipes and devices
///   are written directly.
/// - Appended to, an ordinary file's length at the opening and at each
///   Flush is remembered; a failed write or close cuts the file back to it.
/// - Lines reach the file only at a Flush, at an EndRecord and at the
///   Close, so what a killed process leaves ends after whole records.
/// The replacement is made, put in place or removed through its folder, so
/// its longer name never makes a path too long where the file's own is not.
/// Failures raise RunError.
class OutputFile {
public:
  /// True for a file, by device and inode, that must not be written.
  using HeldOpen = std::function<bool(dev_t, ino_t)>;

  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  /// Completes a file appended to; a file written anew and never closed is
  /// dropped, its old content kept.
  ~OutputFile();

  /// Opens `path` to write it anew, or (`append`) after its end. A folder is
  /// not found, a file without any write permission is denied, also to
  /// root, and a file for which `heldOpen` is true is "already open"; none
  /// of them is changed.
  void Open(const std::string& path, bool append, const HeldOpen& heldOpen);
  bool IsOpen() const { return fd_ >= 0; }
  /// Whether this opening writes the file with this device and inode.
  bool Is(dev_t device, ino_t inode) const;

  /// Writes `text` followed by CR LF.
  void WriteLine(std::string_view text);
  /// Marks the end of a record: the lines so far may go to the file now.
  void EndRecord();
  /// Hands what was written so far to the operating system; from then on
  /// a failure of this opening no longer takes it back.
  void Flush();

  /// Completes the file. It is closed afterwards even when that fails, and
  /// a failure leaves the file as it was before this opening.
  void Close();
  /// Closes the file and takes back what this opening wrote to it: a file
  /// written anew keeps its old content, an appended one its old length.
  /// Never fails.
  void Abandon();

private:
  void OpenInPlace(const std::string& path, bool append, const HeldOpen& heldOpen);
  void OpenReplacement(const std::string& target, const struct stat* existing,
                       const HeldOpen& heldOpen);
  void WriteBuffer();
  int PutInPlace();
  void CloseFolder();

  int fd_ = -1;
  /// The file as opened; written anew, the final target of its links.
  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  /// Written anew to an ordinary file: the folder both names are in, the
  /// file's own name and the replacement's, until the close.
  int folder_ = -1;
  std::string name_;
  std::string replacement_;
  /// Appended to an ordinary file: the length a failure cuts it back to.
  off_t keptLength_ = -1;
  std::string buffer_;
  /// Asked once: every replacement's name carries it, and asking costs a
  /// system call.
  pid_t process_ = ::getpid();
};

/// Removes from `folder` the replacements that a run which ended without
/// finishing them left behind (it was killed, or the machine stopped), and
/// only those: ordinary files named as replacements are, whose process is
/// gone or is this one. A file for which `inUse` is true is kept whatever
/// its name. Failures are ignored.
void RemoveStrayReplacements(const std::string& folder, const OutputFile::HeldOpen& inUse);

} // namespace corvane
