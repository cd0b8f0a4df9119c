/*
 * Writes the translated words about replacing security files and about taking a run back. Before a
 * replacing run, the window gets a question and an explanation and the companion gets a warning.
 * For taking back, the window gets a question and an explanation from a foreseen account, then an
 * outcome, and the grid and the companion each get per-file lines. Every take-back text reads a
 * TakeBackAccount: its files, each with a FileFate, its outcome, the run's date and time, and an
 * optional failure. "Left alone" always means the files whose fate is ChangedSince or NotRestored,
 * counted by LeftAlone and listed the same way in TakeBackOutcome.
 */
#include "take_back_words.h"

#include "display_text.h"
#include "paths.h"
#include "word_names.h"

#include <QStringList>

namespace corvane::locale {
namespace {

// Caps how many files the companion's replacing warning names before "and N more".
constexpr std::size_t kNamed = 5;

// Only the last part of the path is shown, taken with Main::NameOf.
QString FileNameOf(const TakenBackFile& file) { return DisplayText(Main::NameOf(file.path)); }

// The first file of `account` that met `fate`.
const TakenBackFile* FirstWith(const TakeBackAccount& account, FileFate fate) {
  // Scans in file order and returns nullptr when no file has that fate. Callers look a fate up
  // only after CountOf has found at least one, so the pointer they dereference is set.
  for (const TakenBackFile& file : account.files)
    if (file.fate == fate)
      return &file;
  return nullptr;
}

// Counts the same two fates that the left-alone loop in TakeBackOutcome collects by name.
int LeftAlone(const TakeBackAccount& account) {
  return account.CountOf(FileFate::ChangedSince) + account.CountOf(FileFate::NotRestored);
}

} // namespace

// front() needs a report with at least one file. For 3 files, 120 records, and a.qif first with
// 50, this reads "3 security files in /out hold transactions that this export does not have, 120
// in all; a.qif holds 50 of them."
QString TakeBackWords::ReplacingQuestion(const ReplacingReport& report) {
  const FileReplacing& first = report.files.front();
  return tr("%n security files in %1 hold transactions that this export does not have, %2 "
            "in all; %3 holds %4 of them.",
            nullptr, int(report.files.size()))
      .arg(DisplayText(report.folder), Grouped(report.records), DisplayText(first.fileName),
           Grouped(first.notInRun));
}

QString TakeBackWords::ReplacingExplanation() {
  return tr("Writing anew replaces these files, and those transactions are gone from them. "
            "Append instead to keep them and add this export's. Replace them only when this "
            "export is meant to hold their whole history. Either way, Undo Last Run takes the "
            "run back afterwards.");
}

std::string TakeBackWords::CompanionReplacingWarning(const std::string& input,
                                                     const ReplacingReport& report) {
  Names kept(Names::Bytes::Kept);
  QStringList files;
  for (std::size_t at = 0; at < report.files.size() && at < kNamed; ++at)
    files << tr("%1: %2").arg(kept(report.files[at].fileName), Grouped(report.files[at].notInRun));
  if (report.files.size() > kNamed)
    files << tr("and %n more", nullptr, int(report.files.size() - kNamed));
  const QString folder = kept(report.folder);
  // %1 appears twice in this text. QString::arg fills every place of the lowest-numbered marker,
  // so the folder goes into both the clause and the undo command.
  return kept.Utf8(CompanionPrefix(input, kept) + tr("warning: ") +
                   tr("%n security files in %1 hold transactions that this export does not "
                      "have (%2), and are replaced; 'kxcorvane-cli --undo --output-dir %1' "
                      "takes this run back",
                      nullptr, int(report.files.size()))
                       .arg(folder, files.join(QStringLiteral(", "))));
}

// A restored sentence is added only when at least one file is restored. One file is named alone;
// with 4, the first is named and "%n more" gives 3. A removed sentence follows only when some
// files are removed.
QString TakeBackWords::TakeBackQuestion(const TakeBackAccount& foreseen) {
  const QString run = tr("Take back the run of %1 at %2 over %3?")
                          .arg(DisplayText(foreseen.run.when.longDate),
                               DisplayText(foreseen.run.when.time),
                               DisplayText(Main::NameOf(foreseen.run.input)));
  QStringList sentences{run};
  const int restored = foreseen.CountOf(FileFate::Restored);
  if (restored == 1)
    sentences << tr("%1 goes back to how it was before it.")
                     .arg(FileNameOf(*FirstWith(foreseen, FileFate::Restored)));
  else if (restored > 1)
    sentences << tr("%1 and %n more files go back to how they were before it.", nullptr,
                    restored - 1)
                     .arg(FileNameOf(*FirstWith(foreseen, FileFate::Restored)));
  if (const int removed = foreseen.CountOf(FileFate::Removed))
    sentences << tr("%n files it created are removed.", nullptr, removed);
  return sentences.join(QLatin1Char(' '));
}

// The left-alone sentence comes only when there are such files; the fixed sentence about the log
// always ends the text.
QString TakeBackWords::TakeBackExplanation(const TakeBackAccount& foreseen) {
  QStringList sentences;
  if (const int changed = LeftAlone(foreseen))
    sentences << tr("%n files changed since the run are left alone.", nullptr, changed);
  sentences << tr("The log keeps the run's lines and gets one more saying it was taken back. "
                  "A run taken back cannot be taken back again.");
  return sentences.join(QLatin1Char(' '));
}

// Every outcome other than Done returns a single sentence. Failed needs a failure to be set. Under
// Done, a set failure means only that the log could not be updated, and it adds the closing
// sentence.
QString TakeBackWords::TakeBackOutcome(const TakeBackAccount& account) {
  const QString folder = DisplayText(account.folder);
  switch (account.outcome) {
  case TakeBackAccount::Outcome::NothingToTakeBack:
    return tr("There is no run to take back in %1.").arg(folder);
  case TakeBackAccount::Outcome::FolderInUse:
    return tr("Another run is writing into %1. Take the last run back when it has finished.")
        .arg(folder);
  case TakeBackAccount::Outcome::Failed:
    return tr("What takes the last run into %1 back could not be read: %2.")
        .arg(folder, DisplayText(account.failure->Description()));
  case TakeBackAccount::Outcome::Done:
    break;
  }
  QStringList sentences;
  // Back() gives the number of files now as before the run.
  sentences << tr("The run of %1 at %2 was taken back: %n files are as before it.", nullptr,
                  account.Back())
                   .arg(DisplayText(account.run.when.longDate), DisplayText(account.run.when.time));
  QStringList leftAlone;
  for (const TakenBackFile& file : account.files)
    if (file.fate == FileFate::ChangedSince || file.fate == FileFate::NotRestored)
      leftAlone << FileNameOf(file);
  if (!leftAlone.isEmpty())
    sentences << tr("%n files were left alone: %1.", nullptr, int(leftAlone.size()))
                     .arg(leftAlone.join(QStringLiteral(", ")));
  if (account.failure)
    sentences << tr("The log could not be told: %1.").arg(DisplayText(account.failure->Description()));
  return sentences.join(QLatin1Char(' '));
}

QString TakeBackWords::NothingToTakeBack() {
  return tr("No run into the folder in the output box can be taken back.");
}

// NotRestored needs the file's failure to be set. A value outside the listed fates falls through
// and gets "".
QString TakeBackWords::FileNote(const TakenBackFile& file) {
  switch (file.fate) {
  case FileFate::Restored:
    return tr("Taken back: as before the run.");
  case FileFate::Removed:
    return tr("Taken back: removed, as the run had created it.");
  case FileFate::AsBefore:
    return tr("As before the run.");
  case FileFate::ChangedSince:
    return tr("Left alone: changed since the run.");
  case FileFate::NotRestored:
    return tr("Not taken back: %1.").arg(DisplayText(file.failure->Description()));
  }
  return {};
}

// Only files left alone get a companion line, and it names the full path, not just the name shown
// in the grid. Restored, removed and unchanged files give "".
std::string TakeBackWords::CompanionFileLine(const TakenBackFile& file) {
  Names kept(Names::Bytes::Kept);
  switch (file.fate) {
  case FileFate::ChangedSince:
    return kept.Utf8(tr("%1: changed since the run, left alone").arg(kept(file.path)));
  case FileFate::NotRestored:
    return kept.Utf8(tr("%1: not taken back: %2")
                         .arg(kept(file.path), DisplayText(file.failure->Description())));
  case FileFate::Restored:
  case FileFate::Removed:
  case FileFate::AsBefore:
    return {};
  }
  return {};
}

// Every outcome's line starts with the folder. Under Done, a left-alone count is added only when
// it is not zero.
std::string TakeBackWords::CompanionTakeBackSummary(const TakeBackAccount& account) {
  Names kept(Names::Bytes::Kept);
  const QString folder = kept(account.folder);
  QString line;
  switch (account.outcome) {
  case TakeBackAccount::Outcome::NothingToTakeBack:
    line = tr("%1: nothing to take back").arg(folder);
    break;
  case TakeBackAccount::Outcome::FolderInUse:
    line = tr("%1: another run is writing into it; nothing was taken back").arg(folder);
    break;
  case TakeBackAccount::Outcome::Failed:
    line = tr("%1: what takes the last run back cannot be read: %2")
               .arg(folder, DisplayText(account.failure->Description()));
    break;
  case TakeBackAccount::Outcome::Done:
    line = tr("%1: the run of %2 at %3 taken back, %n files as before it", nullptr, account.Back())
               .arg(folder, DisplayText(account.run.when.longDate),
                    DisplayText(account.run.when.time));
    if (const int left = LeftAlone(account))
      line += tr("; %n left alone", nullptr, left);
    break;
  }
  return kept.Utf8(line);
}

std::string TakeBackWords::CompanionForeseen(const std::string& input, const ForeseenFile& file) {
  Names kept(Names::Bytes::Kept);
  const QString name = kept(file.fileName);
  QString line;
  switch (file.change) {
  case ForeseenFile::Change::Created:
    line = tr("%1: written anew, %n transactions", nullptr, file.records).arg(name);
    break;
  case ForeseenFile::Change::Replaced:
    // A replaced file that holds nothing outside this export gets its own wording, not a count of
    // zero.
    if (file.notInRun == 0) {
      line = tr("%1: replaced, holding nothing this export does not have").arg(name);
      break;
    }
    line = tr("%1: replaced, holding %n transactions this export does not have", nullptr,
              file.notInRun)
               .arg(name);
    break;
  case ForeseenFile::Change::Appended:
    // The count is the transactions actually appended: with 10 records and 3 left out, this reads
    // "appended, 7 transactions, 3 left out as already there".
    line = tr("%1: appended, %n transactions", nullptr, file.records - file.leftOut).arg(name);
    if (file.leftOut > 0)
      line += tr(", %n left out as already there", nullptr, file.leftOut);
    break;
  }
  return kept.Utf8(CompanionPrefix(input, kept) + line);
}

} // namespace corvane::locale
