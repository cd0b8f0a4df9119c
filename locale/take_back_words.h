#pragma once

#include "records_replaced.h"
#include "take_back.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace corvane::locale {

/// The plain words about taking a run back, and about what a run would
/// replace or do, made from the engine's accounts and reports alone: the
/// window's questions, box and grid notes, and the companion's lines.
class TakeBackWords {
  Q_DECLARE_TR_FUNCTIONS(TakeBackWords)

public:
  /// The question before a run writing anew replaces files that hold
  /// transactions it does not have: how many files in which folder, how
  /// many transactions, naming one file.
  static QString ReplacingQuestion(const ReplacingReport& report);
  /// Below it: what each answer does, and that the run can be taken back.
  static QString ReplacingExplanation();
  /// The companion's warning that it replaces them all the same, and how
  /// to take the run back.
  static std::string CompanionReplacingWarning(const std::string& input,
                                               const ReplacingReport& report);

  /// The question before taking back the run `foreseen` tells of: which
  /// run, and what will become of its files.
  static QString TakeBackQuestion(const TakeBackAccount& foreseen);
  /// Below it: what happens to files changed since.
  static QString TakeBackExplanation(const TakeBackAccount& foreseen);
  /// The one box after a take-back: what it did, or why it did nothing.
  static QString TakeBackOutcome(const TakeBackAccount& account);
  /// Why the window's take-back control is disabled.
  static QString NothingToTakeBack();
  /// A file's note in the grid after a take-back.
  static QString FileNote(const TakenBackFile& file);

  /// The companion's line, after "kxcorvane-cli: ", for a file a take-back
  /// left alone; "" for one that went back.
  static std::string CompanionFileLine(const TakenBackFile& file);
  /// The companion's last line after a take-back.
  static std::string CompanionTakeBackSummary(const TakeBackAccount& account);

  /// The companion's line for a dry run: what the run would do to one file.
  static std::string CompanionForeseen(const std::string& input, const ForeseenFile& file);
};

} // namespace corvane::locale
