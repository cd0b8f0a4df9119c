#include "take_back_journal.h"

#include "run_error.h"
#include "system_errors.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvane {
namespace {

constexpr std::string_view kJournalName = "journal";
constexpr std::string_view kFirstLine = "KXCorvane take-back 1";
constexpr std::size_t kCopyChunk = 64 * 1024;

int SystemLink(const char* from, const char* to) { return ::link(from, to); }

TakeBackJournal::LinkCall linkCall = SystemLink;

// Paths and texts may hold any byte; a line of the journal holds fields
// separated by tabs, so the bytes that would break it are written as %XX.
std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || c == '%' || byte == 0x7f) {
      result += '%';
      result += kHex[byte >> 4];
      result += kHex[byte & 0xf];
    } else {
      result += c;
    }
  }
  return result;
}

std::string Unescaped(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr ==
            text.data() + i + 3) {
      result += static_cast<char>(value);
      i += 2;
      continue;
    }
    result += text[i];
  }
  return result;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos)
      return fields;
    line.remove_prefix(tab + 1);
  }
}

template <class Number>
Number NumberOf(std::string_view text, int base = 10) {
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value, base);
  return value;
}

std::string Hex(std::uint64_t value) {
  char digits[17];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  return std::string(digits, end);
}

// One line of the journal into `journal`: the run's, a change begun, or the
// change before it finished. A line the run was killed while writing has
// no line end, and is no part of the journal.
void TakeLine(std::string_view line, Journal& journal) {
  const std::vector<std::string_view> fields = Fields(line);
  const std::string_view kind = fields.front();
  if (kind == "run" && fields.size() == 4) {
    journal.run = {Unescaped(fields[1]), {Unescaped(fields[2]), Unescaped(fields[3])}};
  } else if (kind == "created" && fields.size() == 2) {
    journal.entries.push_back({JournalEntry::Change::Created, Unescaped(fields[1])});
  } else if (kind == "replaced" && fields.size() == 3) {
    journal.entries.push_back(
        {JournalEntry::Change::Replaced, Unescaped(fields[1]), Unescaped(fields[2])});
  } else if (kind == "appended" && fields.size() == 3) {
    journal.entries.push_back({JournalEntry::Change::Appended, Unescaped(fields[1]), {},
                               NumberOf<off_t>(fields[2])});
  } else if (kind == "finished" && fields.size() == 3 && !journal.entries.empty()) {
    JournalEntry& entry = journal.entries.back();
    entry.finished = true;
    entry.lengthAfter = NumberOf<off_t>(fields[1]);
    entry.fingerprint = NumberOf<std::uint64_t>(fields[2], 16);
  }
}

std::string WithEnd(std::string folder) {
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  return folder;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR)
      continue;
    if (put < 0)
      return errno;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

// A copy of `from` as `to`, for a file system without hard links: whole,
// with the old file's permissions, or none at all.
int CopyFile(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0)
    return errno;
  struct stat info {};
  const int out = ::fstat(in, &info) == 0
                      ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                               info.st_mode & 07777)
                      : -1;
  int error = out < 0 ? errno : 0;
  std::string chunk(kCopyChunk, '\0');
  while (error == 0) {
    const ssize_t got = ::read(in, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0) {
      error = got < 0 ? errno : 0;
      break;
    }
    error = WriteAll(out, std::string_view(chunk.data(), static_cast<std::size_t>(got)));
  }
  ::close(in);
  if (out >= 0 && ::close(out) != 0 && error == 0)
    error = errno;
  if (error != 0 && out >= 0)
    ::unlink(to.c_str());
  return error;
}

} // namespace

// Eight bytes at a time: written files are hashed as fast as they are
// written, and a take-back hashes them again.
void Fingerprint::Add(std::string_view bytes) {
  std::size_t at = 0;
  for (; held_ != 0 && at < bytes.size(); ++at)
    Take(static_cast<unsigned char>(bytes[at]));
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    for (int i = 7; i >= 0; --i)
      word = word << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    Mix(word);
  }
  for (; at < bytes.size(); ++at)
    Take(static_cast<unsigned char>(bytes[at]));
}

void Fingerprint::Take(unsigned char byte) {
  pending_ |= std::uint64_t{byte} << (8 * held_);
  if (++held_ < 8)
    return;
  Mix(pending_);
  pending_ = 0;
  held_ = 0;
}

void Fingerprint::Mix(std::uint64_t word) {
  value_ = std::rotl((value_ ^ word) * 1099511628211ull, 29);
}

std::uint64_t Fingerprint::Value() const {
  return std::rotl((value_ ^ pending_ ^ std::uint64_t{held_} << 59) * 1099511628211ull, 29);
}

std::string TakeBackEntryOf(const std::string& folder) {
  return WithEnd(folder) + std::string(kTakeBackEntry);
}

// A way back names files to remove, rename over and cut short wherever
// they are (a security file may be a link to a file elsewhere), so only
// one that this user wrote, in an entry nobody else can write into, is
// followed: anyone able to write into a shared output folder could
// otherwise plant one.
bool Trusted(const struct stat& info, bool folder) {
  const bool kind = folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
  return kind && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<Journal> ReadJournal(const std::string& folder) {
  const std::string entry = TakeBackEntryOf(folder);
  const std::string path = entry + "/" + std::string(kJournalName);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
    return std::nullopt;
  if (fd < 0)
    RaiseSystemError(errno, path);
  struct stat journalInfo {};
  struct stat entryInfo {};
  if (::fstat(fd, &journalInfo) != 0 || ::lstat(entry.c_str(), &entryInfo) != 0 ||
      !Trusted(journalInfo, false) || !Trusted(entryInfo, true)) {
    ::close(fd);
    throw RunError(ErrorKind::AccessDenied, Cause{EPERM, Cause::Subject::File, path});
  }
  const std::string text = ReadToEndAndClose(fd, path);
  if (!text.starts_with(std::string(kFirstLine) + "\n"))
    return std::nullopt;
  Journal journal;
  std::string_view rest = std::string_view(text).substr(kFirstLine.size() + 1);
  for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
    TakeLine(rest.substr(0, end), journal);
    rest.remove_prefix(end + 1);
  }
  return journal;
}

void RemoveJournal(const std::string& folder) {
  const std::string entry = TakeBackEntryOf(folder);
  ::unlink((entry + "/" + std::string(kJournalName)).c_str());
  const std::unique_ptr<DIR, int (*)(DIR*)> names(::opendir(entry.c_str()), ::closedir);
  if (!names)
    return;
  while (const dirent* name = ::readdir(names.get())) {
    const std::string_view text = name->d_name;
    if (text != "." && text != "..")
      ::unlinkat(::dirfd(names.get()), name->d_name, 0);
  }
  ::rmdir(entry.c_str());
}

TakeBackJournal::~TakeBackJournal() { Finish(); }

void TakeBackJournal::UseLinkCall(LinkCall call) { linkCall = call ? call : SystemLink; }

void TakeBackJournal::Start(const std::string& folder, JournaledRun run) {
  Finish();
  folder_ = WithEnd(folder);
  entry_ = TakeBackEntryOf(folder);
  run_ = std::move(run);
  kept_ = 0;
  state_ = State::Ready;
}

void TakeBackJournal::Finish() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
  state_ = State::Idle;
}

// The last run's way back goes when this run touches its first file: from
// then on it would take files back past this run's changes.
bool TakeBackJournal::Begin() {
  if (state_ != State::Ready)
    return state_ == State::Keeping;
  RemoveJournal(folder_);
  state_ = State::Unavailable;
  if (::mkdir(entry_.c_str(), 0700) != 0)
    return false;
  const std::string path = entry_ + "/" + std::string(kJournalName);
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  if (fd_ < 0)
    return false;
  state_ = State::Keeping;
  const std::string head = std::string(kFirstLine) + "\nrun\t" + Escaped(run_.input) + "\t" +
                           Escaped(run_.when.longDate) + "\t" + Escaped(run_.when.time) + "\n";
  if (WriteAll(fd_, head) == 0)
    return true;
  // A journal without its head names no run: there is no way back.
  ::close(fd_);
  fd_ = -1;
  RemoveJournal(folder_);
  state_ = State::Unavailable;
  return false;
}

// Each line goes to the system at once, before the file it speaks of is
// touched: a run killed at any moment leaves a journal that covers every
// change it made.
int TakeBackJournal::Put(const std::string& line) { return WriteAll(fd_, line + "\n"); }

int TakeBackJournal::WritingAnew(const std::string& target, const struct stat* existing) {
  length_ = 0;
  written_ = Fingerprint();
  waiting_.clear();
  if (!Begin())
    return 0;
  if (existing == nullptr) {
    waiting_ = "created\t" + Escaped(target) + "\n";
    return 0;
  }
  const std::string kept = std::to_string(++kept_);
  if (const int error = KeepOldContent(target, entry_ + "/" + kept))
    return error;
  waiting_ = "replaced\t" + Escaped(target) + "\t" + kept + "\n";
  return 0;
}

// A second name for the old file keeps it whole after the new one takes
// its name; where the file system has no such names, a copy does.
int TakeBackJournal::KeepOldContent(const std::string& target, const std::string& kept) {
  if (linkCall(target.c_str(), kept.c_str()) == 0)
    return 0;
  return CopyFile(target, kept);
}

int TakeBackJournal::Appending(const std::string& path, const struct stat& info) {
  length_ = info.st_size;
  written_ = Fingerprint();
  waiting_.clear();
  if (!Begin())
    return 0;
  return Put("appended\t" + Escaped(path) + "\t" + std::to_string(info.st_size));
}

void TakeBackJournal::Writing(std::string_view bytes) {
  length_ += static_cast<off_t>(bytes.size());
  written_.Add(bytes);
}

int TakeBackJournal::Completing() {
  if (state_ != State::Keeping)
    return 0;
  return Put(std::exchange(waiting_, {}) + "finished\t" + std::to_string(length_) + "\t" +
             Hex(written_.Value()));
}

} // namespace corvane
