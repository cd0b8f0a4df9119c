/*
 * Turns a run's account and the engine's reports into translated sentences: the grid's note on
 * each security file, the companion's one-line summary, the question and explanation asked before
 * appending transactions a file already holds, and the companion's warnings and waiting line.
 * Window texts show names through DisplayText. Companion texts build names with a Names object
 * made with Names::Bytes::Kept and turn the finished line into bytes through that same object's
 * Utf8(). Counts go through tr() with %n so translations can pick plural forms, and Grouped or
 * GroupedCount format the numbers.
 */
#include "run_words.h"

#include "display_text.h"
#include "paths.h"
#include "plain_words.h"
#include "word_names.h"

#include <QStringList>
#include <algorithm>

namespace corvane::locale {
namespace {

// A name is hidden when it starts with a dot; an empty name is not hidden.
bool HiddenName(const std::string& fileName) { return fileName.starts_with('.'); }

} // namespace

// The checks run in order and the first match wins. A file with left-out transactions and also a
// failure gets the left-out note, and the hidden-name note is reached only when nothing above
// applied. A file that matches none gets "".
QString RunWords::FileNote(const SecurityFileAccount& file) {
  if (file.outcome == FileOutcome::AlreadyHeld)
    return tr("Every transaction of this security was already in %1, which was left as it was.")
        .arg(DisplayText(file.fileName));
  if (file.leftOut > 0)
    return GroupedCount(tr("%n transactions already in %1 were left out.", nullptr, int(file.leftOut)),
                        file.leftOut)
        .arg(DisplayText(file.fileName));
  // The failure is given by the same clause PlainWords::Fact writes for a message box, so the grid
  // and the box agree.
  if (file.failure)
    return tr("Not written: %1.").arg(PlainWords::Fact(*file.failure));
  if (file.outcome == FileOutcome::NotReached)
    return tr("Not written: the output stage ended before this security.");
  if (HiddenName(file.fileName))
    return tr("%1 begins with a dot, so file managers hide it unless told to show hidden files.")
        .arg(DisplayText(file.fileName));
  return {};
}

// Picks one base line by a cascade whose order sets precedence: not opened, stopped, read ended in
// error, nothing found, dry run, run ended at the already-there question, every file written, some
// files failed. Clauses for held files, left-out transactions and transactions without a security
// are then appended, each after "; ".
std::string RunWords::CompanionSummary(const RunAccount& account) {
  Names kept(Names::Bytes::Kept);
  const std::string name = InputName(account.request.InputPath);
  // An empty input name reads "(no input)" rather than an empty field.
  const QString input = name.empty() ? tr("(no input)") : kept(name);
  const QString folder = kept(Main::FolderName(account.request.OutPath));
  QString line;
  if (!account.opened)
    line = tr("%1: files not opened").arg(input);
  else if (account.reading == ReadingEnd::Stopped)
    line = tr("%1: stopped after line %2").arg(input, QString::number(account.lines));
  else if (account.reading != ReadingEnd::ToTheEnd)
    line = tr("%1: ended with an error; no security file was written").arg(input);
  else if (account.nothingFound)
    line = tr("nothing to sort in %1").arg(input);
  else if (account.request.DryRun)
    line = tr("%1: a dry run; nothing was written").arg(input);
  else if (account.answer == AlreadyThereAnswer::EndRun)
    line = tr("%1: ended before writing, as asked; no security file was written").arg(input);
  else if (std::ranges::none_of(account.files, &SecurityFileAccount::Failed))
    line = GroupedCount(tr("%1: %n security files written into %2", nullptr, int(account.FilesWritten())),
                        account.FilesWritten())
               .arg(input, folder);
  else {
    // A failed file without a name is listed by its number, as "security 3".
    QStringList missing;
    for (const SecurityFileAccount& file : account.files)
      if (file.Failed())
        missing << (file.fileName.empty() ? tr("security %1").arg(file.number)
                                          : kept(file.fileName));
    const Count files = Count(account.files.size());
    // With 8 files of which two failed, %n is 8, %4 is 2, and %5 names both files, joined by
    // commas.
    line = GroupedCount(tr("%1: %2 of %n security files written into %3; %4 not written: %5", nullptr,
                           int(files)),
                        files)
               .arg(input, Grouped(account.FilesWritten()), folder, Grouped(Count(missing.size())),
                    missing.join(QStringLiteral(", ")));
  }
  if (const Count held = account.FilesAlreadyHeld(); held > 0)
    line += tr("; files that already held every transaction and did not change: %n", nullptr,
                 int(held));
  if (account.RecordsLeftOut() > 0)
    line += GroupedCount(tr("; %n transactions already there left out", nullptr,
                            int(account.RecordsLeftOut())),
                         account.RecordsLeftOut());
  // WithoutSecurity returns "" for zero, but the test keeps a bare "; " off the line.
  if (account.withoutSecurity > 0)
    line += QStringLiteral("; ") + WithoutSecurity(account);
  return kept.Utf8(line);
}

QString RunWords::WithoutSecurity(const RunAccount& account) {
  if (account.withoutSecurity == 0)
    return {};
  return tr("investment transactions that name no security and so are in no security file "
            "(no Y line: cash moved in or out, interest, fees): %n",
            nullptr, int(account.withoutSecurity));
}

// files.front() needs at least one file in the report; its first file is the example shown in
// brackets.
QString RunWords::AlreadyThereQuestion(const AlreadyThereReport& report) {
  const FileAlreadyHolding& first = report.files.front();
  const QString example = tr("%1: %2 of %3")
                              .arg(DisplayText(first.fileName), Grouped(first.there),
                                   Grouped(first.ofRun));
  const Count files = Count(report.files.size());
  // Two plurals are nested: the outer %n counts transactions and the inner one counts files. For
  // 40 transactions in 3 files, the first holding 12 of 15, this reads "…: 40 transactions in 3
  // files (a.qif: 12 of 15)."
  return GroupedCount(tr("Some of this run's transactions are already in the security files it "
                         "appends to: %n transactions in %1 (%2).",
                         nullptr, int(report.records)),
                      report.records)
      .arg(GroupedCount(tr("%n files", nullptr, int(files)), files), example);
}

QString RunWords::AlreadyThereExplanation() {
  return tr("They were most likely appended by an earlier run of this export, or of one that "
            "overlaps it. Leave them out to keep each transaction once. Append them all only "
            "when they are new transactions that look alike: the same purchase made in two "
            "accounts, say.");
}

std::string RunWords::CompanionAlreadyThereWarning(const std::string& input,
                                                     const AlreadyThereReport& report) {
  // Caps how many files the warning names. With 7 files, five are named and "and 2 more" follows.
  constexpr std::size_t kNamed = 5;
  Names kept(Names::Bytes::Kept);
  QStringList files;
  for (std::size_t at = 0; at < report.files.size() && at < kNamed; ++at)
    files << tr("%1: %2 of %3")
                 .arg(kept(report.files[at].fileName), Grouped(report.files[at].there),
                      Grouped(report.files[at].ofRun));
  if (report.files.size() > kNamed)
    files << tr("and %1 more").arg(Grouped(Count(report.files.size() - kNamed)));
  return kept.Utf8(CompanionPrefix(input, kept) + tr("warning: ") +
                   GroupedCount(tr("%n transactions are already in the security files they are "
                                   "appended to (%1), and are appended again; --skip-duplicates "
                                   "leaves them out",
                                   nullptr, int(report.records)),
                                report.records)
                       .arg(files.join(QStringLiteral(", "))));
}

std::string RunWords::CompanionWaiting(const std::string& input, const std::string& folder,
                                         const LockHolder& holder) {
  Names kept(Names::Bytes::Kept);
  const QString prefix = CompanionPrefix(input, kept);
  const QString in = kept(folder);
  // A process of 0 or an empty program name means the holder is not known, so the shorter line
  // that names no one is used.
  if (holder.process == 0 || holder.program.empty())
    return kept.Utf8(prefix + tr("waiting for another run to finish writing into %1").arg(in));
  return kept.Utf8(prefix + tr("waiting for another run, %1 (process %2), to finish writing "
                               "into %3")
                                .arg(kept(holder.program), QString::number(holder.process), in));
}

} // namespace corvane::locale
