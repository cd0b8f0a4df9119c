#include "take_back.h"

#include "output_file.h"
#include "paths.h"
#include "system_errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string WithEnd(std::string folder) {
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  return folder;
}

// What `path` is now; nothing when it is not there.
std::optional<struct stat> StatOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0)
    return info;
  if (errno == ENOENT)
    return std::nullopt;
  RaiseSystemError(errno, path);
}

// The fingerprint of the bytes of `path` from `from` to `to`.
std::uint64_t FingerprintOf(const std::string& path, off_t from, off_t to) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    RaiseSystemError(errno, path);
  Fingerprint fingerprint;
  std::string chunk(kChunk, '\0');
  for (off_t at = from; at < to;) {
    const auto want = static_cast<std::size_t>(std::min<off_t>(to - at, off_t(kChunk)));
    const ssize_t got = ::pread(fd, chunk.data(), want, at);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0) {
      const int error = got < 0 ? errno : EIO;
      ::close(fd);
      RaiseSystemError(error, path);
    }
    fingerprint.Add(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    at += got;
  }
  ::close(fd);
  return fingerprint.Value();
}

// Whether the file is still as the run left it.
bool AsTheRunLeftIt(const JournalEntry& entry, const struct stat& now, off_t from) {
  return entry.finished && now.st_size == entry.lengthAfter &&
         FingerprintOf(entry.path, from, entry.lengthAfter) == entry.fingerprint;
}

FileFate JudgeCreated(const JournalEntry& entry) {
  const std::optional<struct stat> now = StatOf(entry.path);
  if (!now)
    return FileFate::AsBefore;
  return AsTheRunLeftIt(entry, *now, 0) ? FileFate::Removed : FileFate::ChangedSince;
}

FileFate JudgeReplaced(const JournalEntry& entry, const std::string& kept) {
  const std::optional<struct stat> old = StatOf(kept);
  // Its old content went back in its place at an earlier take-back.
  if (!old)
    return FileFate::AsBefore;
  const std::optional<struct stat> now = StatOf(entry.path);
  if (!now)
    return FileFate::ChangedSince;
  if (now->st_dev == old->st_dev && now->st_ino == old->st_ino)
    return FileFate::AsBefore;
  if (AsTheRunLeftIt(entry, *now, 0))
    return FileFate::Restored;
  // A copy kept where the run never replaced the file.
  if (now->st_size == old->st_size &&
      FingerprintOf(entry.path, 0, now->st_size) == FingerprintOf(kept, 0, old->st_size))
    return FileFate::AsBefore;
  return FileFate::ChangedSince;
}

FileFate JudgeAppended(const JournalEntry& entry) {
  const std::optional<struct stat> now = StatOf(entry.path);
  if (!now)
    return FileFate::ChangedSince;
  if (now->st_size == entry.lengthBefore)
    return FileFate::AsBefore;
  if (entry.finished)
    return AsTheRunLeftIt(entry, *now, entry.lengthBefore) ? FileFate::Restored
                                                           : FileFate::ChangedSince;
  // A run killed while appending: its file ends after whole records of its
  // own, which are cut off again.
  return now->st_size > entry.lengthBefore ? FileFate::Restored : FileFate::ChangedSince;
}

FileFate Judge(const JournalEntry& entry, const std::string& takeBackEntry) {
  switch (entry.change) {
  case JournalEntry::Change::Created:
    return JudgeCreated(entry);
  case JournalEntry::Change::Replaced:
    return JudgeReplaced(entry, takeBackEntry + "/" + entry.kept);
  case JournalEntry::Change::Appended:
    return JudgeAppended(entry);
  }
  return FileFate::ChangedSince;
}

// Each file goes back in one step of the system's, which leaves it either
// as the run left it or as it was before.
void Undo(const JournalEntry& entry, const std::string& takeBackEntry) {
  switch (entry.change) {
  case JournalEntry::Change::Created:
    if (::unlink(entry.path.c_str()) != 0 && errno != ENOENT)
      RaiseSystemError(errno, entry.path);
    return;
  case JournalEntry::Change::Replaced:
    if (::rename((takeBackEntry + "/" + entry.kept).c_str(), entry.path.c_str()) != 0)
      RaiseSystemError(errno, entry.path);
    return;
  case JournalEntry::Change::Appended:
    if (::truncate(entry.path.c_str(), entry.lengthBefore) != 0)
      RaiseSystemError(errno, entry.path);
    return;
  }
}

bool Settled(FileFate fate) {
  return fate == FileFate::ChangedSince || fate == FileFate::NotRestored;
}

// Of two fates of one file's changes, the one that says what became of it.
FileFate Stronger(FileFate one, FileFate other) {
  const auto rank = [](FileFate fate) {
    switch (fate) {
    case FileFate::AsBefore:
      return 0;
    case FileFate::Restored:
      return 1;
    case FileFate::Removed:
      return 2;
    case FileFate::ChangedSince:
    case FileFate::NotRestored:
      return 3;
    }
    return 3;
  };
  return rank(other) > rank(one) ? other : one;
}

// One row per file, in the order the run first touched them; `rowOf`
// gives each entry's row.
std::vector<std::size_t> FileRows(const Journal& journal, TakeBackAccount& account) {
  std::vector<std::size_t> rowOf;
  for (const JournalEntry& entry : journal.entries) {
    const auto found = std::find_if(account.files.begin(), account.files.end(),
                                    [&](const TakenBackFile& file) { return file.path == entry.path; });
    rowOf.push_back(static_cast<std::size_t>(found - account.files.begin()));
    if (found == account.files.end())
      account.files.push_back({entry.path, entry.change});
  }
  return rowOf;
}

// The account with the journal of `folder` read, or why there is none.
std::optional<Journal> Begin(const std::string& folder, TakeBackAccount& account) {
  account.folder = Main::FolderName(folder);
  try {
    std::optional<Journal> journal = ReadJournal(folder);
    if (!journal || journal->entries.empty()) {
      account.outcome = TakeBackAccount::Outcome::NothingToTakeBack;
      return std::nullopt;
    }
    account.outcome = TakeBackAccount::Outcome::Done;
    account.run = journal->run;
    return journal;
  } catch (const RunError& error) {
    account.outcome = TakeBackAccount::Outcome::Failed;
    account.failure = error;
    return std::nullopt;
  }
}

// Each change, the last first, so that a file touched twice goes back
// through the state between them.
void TakeBackEach(const Journal& journal, const std::string& takeBackEntry,
                  TakeBackAccount& account) {
  const std::vector<std::size_t> rowOf = FileRows(journal, account);
  for (std::size_t at = journal.entries.size(); at-- > 0;) {
    const JournalEntry& entry = journal.entries[at];
    TakenBackFile& file = account.files[rowOf[at]];
    if (Settled(file.fate))
      continue;
    try {
      const FileFate fate = Judge(entry, takeBackEntry);
      if (fate == FileFate::Restored || fate == FileFate::Removed)
        Undo(entry, takeBackEntry);
      file.fate = Stronger(file.fate, fate);
    } catch (const RunError& error) {
      file.fate = FileFate::NotRestored;
      file.failure = error;
    }
  }
}

// Foreseen, each file is judged by its last change alone: the earlier ones
// meet the file only once the later ones are taken back.
void ForeseeEach(const Journal& journal, const std::string& takeBackEntry,
                 TakeBackAccount& account) {
  const std::vector<std::size_t> rowOf = FileRows(journal, account);
  std::vector<bool> judged(account.files.size());
  for (std::size_t at = journal.entries.size(); at-- > 0;) {
    if (judged[rowOf[at]])
      continue;
    judged[rowOf[at]] = true;
    TakenBackFile& file = account.files[rowOf[at]];
    try {
      const FileFate fate = Judge(journal.entries[at], takeBackEntry);
      const bool created = file.change == JournalEntry::Change::Created;
      file.fate = created && fate == FileFate::Restored ? FileFate::Removed : fate;
    } catch (const RunError& error) {
      file.fate = FileFate::NotRestored;
      file.failure = error;
    }
  }
}

// The log's line: which run was taken back, how many files are as before
// it, and which were left alone.
std::string TakeBackLogLine(const TakeBackAccount& account, const ClockReading& now) {
  std::string line = "Taken back " + now.longDate + "   " + now.time + ": the run of " +
                     account.run.when.longDate + "   " + account.run.when.time + ", " +
                     std::to_string(account.Back()) + " of " + std::to_string(account.files.size()) +
                     " files as before it";
  std::string leftAlone;
  for (const TakenBackFile& file : account.files)
    if (Settled(file.fate))
      leftAlone += (leftAlone.empty() ? "" : ", ") + Main::NameOf(file.path);
  if (!leftAlone.empty())
    line += "; left alone, changed since or not restorable: " + leftAlone;
  return line;
}

void WriteLogLine(const std::string& folder, TakeBackAccount& account, const ClockReading& now) {
  const std::string path = Main::LogPathFor(WithEnd(folder), account.run.input);
  try {
    OutputFile log;
    log.Open(path, true, [](dev_t, ino_t) { return false; });
    log.WriteLine(TakeBackLogLine(account, now));
    log.Close();
  } catch (const RunError& error) {
    account.failure = error;
  }
}

} // namespace

Count TakeBackAccount::Back() const {
  return CountOf(FileFate::Restored) + CountOf(FileFate::Removed) + CountOf(FileFate::AsBefore);
}

Count TakeBackAccount::CountOf(FileFate fate) const {
  return static_cast<Count>(std::count_if(files.begin(), files.end(),
                                          [fate](const TakenBackFile& file) { return file.fate == fate; }));
}

bool CanTakeBack(const std::string& folder) {
  try {
    const std::optional<Journal> journal = ReadJournal(folder);
    return journal && !journal->entries.empty();
  } catch (const RunError&) {
    return true;
  }
}

TakeBackAccount ForeseeTakeBack(const std::string& folder) {
  TakeBackAccount account;
  const std::optional<Journal> journal = Begin(folder, account);
  if (journal)
    ForeseeEach(*journal, TakeBackEntryOf(folder), account);
  return account;
}

TakeBackAccount TakeBackLastRun(const std::string& folder, const ClockReading& now) {
  TakeBackAccount account;
  account.folder = Main::FolderName(folder);
  FolderLock lock;
  if (lock.TryLock(account.folder) == FolderLock::Outcome::Busy) {
    account.outcome = TakeBackAccount::Outcome::FolderInUse;
    account.holder = FolderLock::HolderOf(account.folder);
    return account;
  }
  const std::optional<Journal> journal = Begin(folder, account);
  if (!journal)
    return account;
  TakeBackEach(*journal, TakeBackEntryOf(folder), account);
  WriteLogLine(folder, account, now);
  RemoveJournal(folder);
  return account;
}

} // namespace corvane
