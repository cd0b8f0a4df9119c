#pragma once

#include "message_report.h"
#include "run_error.h"
#include "run_request.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace corvane::locale {

/// The plain words a person reads about a run, made from what the engine
/// reports alone (never from a message's text, never from the disk) and
/// said by both programs: the window below a message box's own text, the
/// companion on the line after it. Every text goes through tr(), so that
/// it can be translated.
class PlainWords {
  Q_DECLARE_TR_FUNCTIONS(PlainWords)

public:
  /// What the message is about and what happened, naming the file or
  /// folder, as a clause: "the output folder /tmp/out does not exist".
  static QString Fact(const MessageReport& report);
  /// What the window shows below a message box's text and title: the fact
  /// as a sentence, then what to do next in the window, with the choices of
  /// the run `run` asked for, naming the companion as `companion` where it
  /// offers a command.
  static QString WindowExplanation(const MessageReport& report, const RunRequest& run,
                                   const std::string& companion = "kxcorvane-cli");
  /// The companion's line after a message, without its line end:
  /// "kxcorvane-cli: a.qif: ", the fact, and what to do next with the
  /// companion, in UTF-8 with every path's own bytes, valid UTF-8 or not.
  static std::string CompanionNote(const MessageReport& report, const RunRequest& run);

  /// A run that found nothing to sort: its input, and a header that nearly
  /// was "!Type:Invst" where there was one, as a clause.
  static QString NothingFoundFact(const NothingFoundReport& report, const RunRequest& run);
  /// What the window shows below the fact: what the program looks for, and
  /// what to do next.
  static QString NothingFoundExplanation(const NothingFoundReport& report);
  /// The companion's warning line after such a run, as CompanionNote.
  static std::string CompanionWarning(const NothingFoundReport& report, const RunRequest& run);

  /// A run whose input ended inside an investment transaction, before its
  /// "^" line: the input and its last line, as a clause.
  static QString CutShortFact(const CutShortReport& report, const RunRequest& run);
  /// What the window shows below that fact.
  static QString CutShortExplanation();
  /// The companion's warning line after such a run, as CompanionNote.
  static std::string CompanionCutShortWarning(const CutShortReport& report,
                                              const RunRequest& run);

  /// A file named on the window's command line that could not be taken as
  /// the input, for `error` met on it, as a clause.
  static QString StartFileFact(const RunError& error, const std::string& path);
  /// What the window shows below that fact.
  static QString StartFileExplanation();

  /// A clause as a sentence: a capital first letter and a full stop.
  static QString Sentence(const QString& clause);
};

} // namespace corvane::locale
