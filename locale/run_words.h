#pragma once

#include "already_there.h"
#include "folder_lock.h"
#include "run_account.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace corvane::locale {

/// The plain words about what a run did, or is about to do, made from its
/// account and the engine's reports alone: the grid's notes on its files,
/// the question about records already there, and the companion's lines
/// about the run.
class RunWords {
  Q_DECLARE_TR_FUNCTIONS(RunWords)

public:
  /// Why a security's file is marked in the grid, as a sentence; "" for a
  /// file that was written whole and that a file manager shows.
  static QString FileNote(const SecurityFileAccount& file);

  /// The companion's last line on a terminal, after "kxcorvane-cli: ":
  /// what the run did, e.g. "8 security files written into /tmp/out".
  static std::string CompanionSummary(const RunAccount& account);

  /// The run's investment transactions that name no security and so are in
  /// no file, and why, as a clause; "" for none.
  static QString WithoutSecurity(const RunAccount& account);

  /// What a run that appends found already in its security files, asked
  /// about before it writes any: how many of its transactions, in how many
  /// files, naming one.
  static QString AlreadyThereQuestion(const AlreadyThereReport& report);
  /// Below that question: what each answer does, and when appending them
  /// all is right.
  static QString AlreadyThereExplanation();
  /// The companion's warning that it appends them all the same, as a note
  /// after a message.
  static std::string CompanionAlreadyThereWarning(const std::string& input,
                                                  const AlreadyThereReport& report);
  /// The companion's line while it waits for another run to finish writing
  /// into `folder`.
  static std::string CompanionWaiting(const std::string& input, const std::string& folder,
                                      const LockHolder& holder);
};

} // namespace corvane::locale
