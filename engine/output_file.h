#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace corvane {

/// Told by an OutputFile of each change to its file before the file is
/// touched, so that the change can be taken back later. Each call gives 0,
/// or the system's error number that keeps the change from being made.
class OutputWatch {
public:
  virtual ~OutputWatch() = default;
  /// `target` is about to be written anew: `existing` is the file there
  /// now, or null when there is none.
  virtual int WritingAnew(const std::string& target, const struct stat* existing) = 0;
  /// The file `info` at `path` is about to be appended to after its end.
  virtual int Appending(const std::string& path, const struct stat& info) = 0;
  /// `bytes` are about to reach the file, after those before them.
  virtual void Writing(std::string_view bytes) = 0;
  /// What was written is about to become the file's for good.
  virtual int Completing() = 0;
};

/// One file the run writes, and what it leaves the user holding when
/// something fails. Each opening writes its file one of three ways (see
/// Strategy), fixed when it opens: a Close commits what it wrote, a failure
/// or an Abandon rolls it back, each as that way allows.
/// Lines reach the file only at a Flush, at an EndRecord and at the Close,
/// so what a killed process leaves ends after whole records.
/// Failures raise RunError.
class OutputFile {
public:
  /// True for a file, by device and inode, that must not be written.
  using HeldOpen = std::function<bool(dev_t, ino_t)>;

  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  /// Completes a file appended to or written directly; a file written anew
  /// and never closed is dropped, its old content kept.
  ~OutputFile();

  /// Opens `path` to write it anew, or (`append`) after its end. A folder is
  /// not found, a file without any write permission is denied, also to
  /// root, and a file for which `heldOpen` is true is "already open"; none
  /// of them is changed. `watch`, when given, is told of each change to an
  /// ordinary file before it is made.
  void Open(const std::string& path, bool append, const HeldOpen& heldOpen,
            OutputWatch* watch = nullptr);
  bool IsOpen() const { return fd_ >= 0; }
  /// Whether this opening writes the file with this device and inode.
  bool Is(dev_t device, ino_t inode) const;

  /// Writes `text` followed by CR LF.
  void WriteLine(std::string_view text);
  /// Marks the end of a record: the lines so far may go to the file now.
  void EndRecord();
  /// Hands what was written so far to the operating system. A file
  /// appended to keeps it from then on, whatever fails later; a file written
  /// anew still keeps its old content until the Close; a pipe or device has
  /// it for good.
  void Flush();

  /// Completes the file (the commit). It is closed afterwards even when that
  /// fails, and a failure rolls back as Abandon does.
  void Close();
  /// Closes the file and rolls back what this opening wrote to it: a file
  /// written anew keeps its old content, an appended one its length at the
  /// opening or the last Flush; a pipe or device keeps what it was sent.
  /// Never fails.
  void Abandon();

private:
  /// How one opening writes its file.
  enum class Strategy {
    /// Written anew, an ordinary file (or one that is not there yet): the new
    /// content goes beside it under a replacement's name (the file's name
    /// followed by ".kxcorvane-<process number>.tmp", so that a user who
    /// finds one knows whose it is). The commit renames it onto the file;
    /// the roll-back removes it, and the old file stays as it was. A link
    /// keeps being a link to the file it names. The replacement is made, put
    /// in place or removed through its folder, so its longer name never
    /// makes a path too long where the file's own is not.
    ReplaceByRename,
    /// Appended to, an ordinary file: its length at the opening and at each
    /// Flush is kept, and the roll-back cuts the file back to it.
    AppendWithCutBack,
    /// Everything else (pipes, devices, names the system cannot look at or
    /// follow to their end): written where it is. What reached it cannot be
    /// taken back.
    WriteDirectly,
  };

  void OpenInPlace(const std::string& path, bool append, const HeldOpen& heldOpen,
                   OutputWatch* watch);
  void OpenReplacement(const std::string& target, const struct stat* existing,
                       const HeldOpen& heldOpen, OutputWatch* watch);
  void WriteBuffer();
  int Commit();
  int RollBack();
  /// Raises the run error of `error`, met on the file; a `cutBackError`
  /// other than 0 adds that the file could not be cut back.
  [[noreturn]] void RaiseFailure(int error, int cutBackError) const;
  void CloseFolder();

  int fd_ = -1;
  Strategy strategy_ = Strategy::WriteDirectly;
  /// The file as opened; written anew, the final target of its links.
  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  /// ReplaceByRename: the folder both names are in (until the close), the
  /// file's own name and the replacement's.
  int folder_ = -1;
  std::string name_;
  std::string replacement_;
  /// AppendWithCutBack: the length a roll-back cuts the file back to.
  off_t keptLength_ = 0;
  /// AppendWithCutBack: the file's last line has no line end, which the
  /// first line written supplies.
  bool lineEndOwed_ = false;
  std::string buffer_;
  OutputWatch* watch_ = nullptr;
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
