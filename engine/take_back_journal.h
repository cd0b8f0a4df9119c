#pragma once

#include "host.h"
#include "output_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace corvane {

/// The hidden entry of an output folder that keeps the way back from the
/// last run into it: a folder holding the run's journal and the old
/// content of the files it replaced.
inline constexpr std::string_view kTakeBackEntry = ".kxcorvane-takeback";

/// A quick fingerprint of bytes (64-bit FNV-1a), taken as they pass: the
/// same bytes, in the same order, give the same value.
class Fingerprint {
public:
  void Add(std::string_view bytes);
  std::uint64_t Value() const;

private:
  void Take(unsigned char byte);
  void Mix(std::uint64_t word);

  std::uint64_t value_ = 14695981039346656037ull;
  /// The bytes since the last whole word of eight, the first lowest, so
  /// that the value does not depend on how the bytes came in pieces.
  std::uint64_t pending_ = 0;
  unsigned held_ = 0;
};

/// The run a journal belongs to, as its log's header names it.
struct JournaledRun {
  std::string input;
  ClockReading when;
};

/// One change a run made to one file.
struct JournalEntry {
  enum class Change {
    Created,  ///< the file was not there; the run wrote it
    Replaced, ///< the file was written anew; its old content is kept
    Appended, ///< the run wrote after the file's end
  };
  Change change = Change::Created;
  /// The file, as the run wrote it (a link followed to its end).
  std::string path;
  /// Replaced: the old file's name in the take-back entry.
  std::string kept = {};
  /// Appended: the file's length before the run.
  off_t lengthBefore = 0;
  /// Whether the run finished its change; a run killed or failing on the
  /// file did not.
  bool finished = false;
  /// Finished: the file's length, and the fingerprint of what the run
  /// wrote (from lengthBefore, or from the start when it wrote it anew).
  off_t lengthAfter = 0;
  std::uint64_t fingerprint = 0;
};

/// What the last run into a folder kept to be taken back.
struct Journal {
  JournaledRun run;
  /// In the order the run made them.
  std::vector<JournalEntry> entries;
};

/// The take-back entry of the output folder `folder`.
std::string TakeBackEntryOf(const std::string& folder);

/// The journal the last run into `folder` kept; nothing when there is no
/// run to take back (none kept one, or its run was taken back). Raises
/// RunError when it is there but cannot be read.
std::optional<Journal> ReadJournal(const std::string& folder);

/// Removes the journal of `folder` and all it kept, the journal first, so
/// that whatever stops the removal, no half journal is left to be taken
/// back. Failures are ignored.
void RemoveJournal(const std::string& folder);

/// Keeps what takes back each file a run touches, written before the file
/// is touched, so that a run killed or failing half-way can be taken back
/// too. The last run's journal is replaced when this run touches its first
/// file, and only then: a run that writes no security file leaves it. Where
/// no journal can be begun (a folder that takes no new name), the run goes
/// on without a way back; once begun, a change it cannot record is not
/// made.
class TakeBackJournal : public OutputWatch {
public:
  /// The system's link call, `link(from, to)`; tests make it fail, as on a
  /// file system without hard links.
  using LinkCall = int (*)(const char* from, const char* to);

  TakeBackJournal() = default;
  TakeBackJournal(const TakeBackJournal&) = delete;
  TakeBackJournal& operator=(const TakeBackJournal&) = delete;
  ~TakeBackJournal() override;

  /// Readies the journal of `run` into `folder`; writes nothing yet.
  void Start(const std::string& folder, JournaledRun run);
  /// Ends the run's journal: what it recorded stays.
  void Finish();

  int WritingAnew(const std::string& target, const struct stat* existing) override;
  int Appending(const std::string& path, const struct stat& info) override;
  void Writing(std::string_view bytes) override;
  int Completing() override;

  /// Replaces the link call for every journal; nullptr restores the system's.
  static void UseLinkCall(LinkCall call);

private:
  enum class State { Idle, Ready, Keeping, Unavailable };

  bool Begin();
  int Put(const std::string& line);
  int KeepOldContent(const std::string& target, const std::string& kept);

  State state_ = State::Idle;
  std::string folder_;
  std::string entry_;
  JournaledRun run_;
  int fd_ = -1;
  int kept_ = 0;
  /// The change being made: the length it reaches, and what it wrote.
  off_t length_ = 0;
  Fingerprint written_;
  /// A file written anew is touched only when its new content takes its
  /// name, at the completion: its line waits until then, and goes to the
  /// system with the line that finishes it, in one write.
  std::string waiting_;
};

} // namespace corvane
