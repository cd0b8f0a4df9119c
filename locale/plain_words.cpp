#include "plain_words.h"

#include "display_text.h"
#include "paths.h"
#include "system_errors.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

namespace corvane::locale {
namespace {

namespace fs = std::filesystem;

/// What happened, and what to do about it in the window.
struct Words {
  QString fact;
  QString advice;
};

// How the words name a path or a header taken from a file. On screen, as
// DisplayText shows such bytes. For the companion, each is a mark in the
// words, and its own bytes take the mark's place once the words are UTF-8:
// a name that is not valid UTF-8 still reaches the terminal as the bytes a
// script or a person needs to reach the file.
class Names {
public:
  enum class Bytes { Shown, Kept };
  explicit Names(Bytes bytes) : keep_(bytes == Bytes::Kept) {}

  QString operator()(const std::string& bytes) {
    if (!keep_)
      return DisplayText(bytes);
    kept_.push_back(bytes);
    return QChar(char16_t(kFirstMark + kept_.size() - 1));
  }

  /// `words` in UTF-8, each mark replaced by the bytes it stands for.
  std::string Utf8(const QString& words) const {
    std::string text;
    qsizetype from = 0;
    for (qsizetype at = 0; at < words.size(); ++at) {
      const std::size_t mark = words[at].unicode() - kFirstMark;
      if (words[at].unicode() < kFirstMark || mark >= kept_.size())
        continue;
      text += words.mid(from, at - from).toStdString() + kept_[mark];
      from = at + 1;
    }
    return text + words.mid(from).toStdString();
  }

private:
  // The private use area: no translation and no word of the program holds
  // one of its characters.
  static constexpr char16_t kFirstMark = 0xE000;
  bool keep_;
  std::vector<std::string> kept_;
};

// 5000 as "5,000", or as the language groups its digits.
QString Grouped(long long number) {
  const QString separator = PlainWords::tr(",", "between thousands, as in 5,000");
  QString digits = QString::number(number);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
    digits.insert(at, separator);
  return digits;
}

// A path as a shell command line takes it.
std::string ShellWord(const std::string& path) {
  static constexpr std::string_view kPlain =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+,:@%";
  const bool plain = !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
    return kPlain.find(c) != std::string_view::npos;
  });
  if (plain)
    return path;
  std::string quoted = "'";
  for (const char c : path)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool SameFile(const std::string& one, const std::string& other) {
  std::error_code error;
  return fs::equivalent(one, other, error);
}

// The first of `folder` and the folders above it, from the root down, that
// is missing or is not a folder; "" when they are all there.
std::string BrokenFolderOn(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string above = folder.substr(0, slash);
    if (!IsFolder(above))
      return above;
  }
  return IsFolder(folder) ? "" : folder;
}

// Longer than a file system takes a name: a security of many consonants
// whose name cannot be shortened by dropping vowels.
bool NameTooLong(const std::string& path) {
  constexpr std::size_t kLongestName = 255;
  constexpr std::size_t kLongestPath = 4095;
  return Main::NameOf(path).size() > kLongestName || path.size() > kLongestPath;
}

// What is wrong with the output folder itself; "" when nothing is.
QString OutputFolderFact(const std::string& folder, Names& name) {
  const std::string broken = BrokenFolderOn(folder);
  if (broken.empty())
    return {};
  if (!Exists(broken))
    return PlainWords::tr("the output folder %1 does not exist").arg(name(folder));
  if (broken == folder)
    return PlainWords::tr("the output folder %1 is not a folder").arg(name(folder));
  return PlainWords::tr("the output folder %1 does not exist: %2 is not a folder")
      .arg(name(folder), name(broken));
}

QString ChooseFolder() { return PlainWords::tr("Choose another output folder in the list."); }

QString FreeMemory() {
  return PlainWords::tr("Close other programs to free memory, then press Run again.");
}

QString ChooseInputAgain() {
  return PlainWords::tr("Choose the file to sort with Input file, then press Run.");
}

Words OnInputOpening(const MessageReport& report, Names& name) {
  const std::string& path = report.path;
  const QString input = name(path);
  if (path.empty())
    return {PlainWords::tr("no input file is chosen"), ChooseInputAgain()};
  if (report.kind == ErrorKind::FileNotFound && IsFolder(path))
    return {PlainWords::tr("the input %1 is a folder, not a file").arg(input), ChooseInputAgain()};
  if (report.kind == ErrorKind::FileNotFound)
    return {PlainWords::tr("the input %1 does not exist").arg(input),
            PlainWords::tr("It may have been moved, renamed or deleted since it was chosen. ") +
                ChooseInputAgain()};
  if (report.kind == ErrorKind::PathNotFound) {
    const std::string broken = BrokenFolderOn(Main::FolderOf(path));
    if (broken.empty())
      return {PlainWords::tr("the input %1 cannot be reached").arg(input), ChooseInputAgain()};
    if (!Exists(broken))
      return {PlainWords::tr("the input %1 does not exist: there is no folder %2")
                  .arg(input, name(broken)),
              ChooseInputAgain()};
    return {
        PlainWords::tr("the input %1 does not exist: %2 is not a folder").arg(input, name(broken)),
        ChooseInputAgain()};
  }
  if (report.kind == ErrorKind::AccessDenied)
    return {PlainWords::tr("the input %1 cannot be read: permission denied").arg(input),
            PlainWords::tr(
                "Ask for permission to read it, or choose a copy you can read with Input file.")};
  return {PlainWords::tr("the input %1 cannot be opened").arg(input), ChooseInputAgain()};
}

// The input opened, so the log did not.
Words OnLogOpening(const MessageReport& report, Names& name) {
  const std::string& path = report.path;
  const QString log = name(path);
  if (report.kind == ErrorKind::PathNotFound) {
    const QString folder = OutputFolderFact(report.outputFolder, name);
    return {folder.isEmpty() ? PlainWords::tr("the log %1 cannot be reached").arg(log) : folder,
            ChooseFolder()};
  }
  if (report.kind == ErrorKind::FileNotFound && IsFolder(path))
    return {
        PlainWords::tr("a folder stands where the log %1 would go").arg(log),
        PlainWords::tr("Rename or move that folder, or choose another output folder in the list.")};
  if (report.kind == ErrorKind::AccessDenied && !Exists(path))
    return {PlainWords::tr("the output folder %1 is not writable, so the log %2 cannot be created")
                .arg(name(report.outputFolder), log),
            PlainWords::tr("Choose a folder you can write to in the list.")};
  if (report.kind == ErrorKind::AccessDenied)
    return {PlainWords::tr("the log %1 is not writable").arg(log),
            PlainWords::tr("Make the log writable, or choose another output folder in the list.")};
  if (report.kind == ErrorKind::FileAlreadyOpen)
    return {
        PlainWords::tr("the log %1 is the input itself, which is never written to").arg(log),
        PlainWords::tr("A run's log is named after its input, up to the first dot, with \".log\". "
                       "Choose another output folder in the list, or rename the input.")};
  if (report.kind == ErrorKind::DiskFull)
    return {PlainWords::tr("the disk is full: the log %1 cannot be created").arg(log),
            PlainWords::tr("Make room on that disk, or choose another output folder in the list.")};
  return {PlainWords::tr("the log %1 cannot be opened").arg(log), ChooseFolder()};
}

QString CeilingFact(const MessageReport& report, const QString& input) {
  const QString most = Grouped(report.hit.most);
  switch (report.hit.ceiling) {
  case Ceiling::Lines:
    return PlainWords::tr("the input %1 has more than %2 lines").arg(input, most);
  case Ceiling::Transactions:
    return PlainWords::tr("the input %1 holds more than %2 investment transactions")
        .arg(input, most);
  case Ceiling::Securities:
    return PlainWords::tr("the input %1 holds more than %2 securities").arg(input, most);
  case Ceiling::FilingsPerSecurity:
    return PlainWords::tr("a security in the input %1 is named in more than %2 transactions")
        .arg(input, most);
  case Ceiling::LineLength:
    return PlainWords::tr("line %1 of the input %2 is longer than %3 bytes")
        .arg(QString::number(report.line), input, most);
  case Ceiling::None:
    break;
  }
  return {};
}

// The companion sorts past the window's ceilings; named with the folder the
// window would have written to, where that is not the input's own.
QString NoLimitsAdvice(const MessageReport& report, Names& name) {
  const QString most = Grouped(report.hit.most);
  QString size;
  switch (report.hit.ceiling) {
  case Ceiling::Lines:
    size = PlainWords::tr("The window sorts files of up to %1 lines.").arg(most);
    break;
  case Ceiling::Transactions:
    size = PlainWords::tr("The window sorts files of up to %1 investment transactions.").arg(most);
    break;
  case Ceiling::Securities:
    size = PlainWords::tr("The window sorts files of up to %1 securities.").arg(most);
    break;
  default:
    size = PlainWords::tr("The window sorts files of up to %1 transactions of one security.")
               .arg(most);
    break;
  }
  QString command = QStringLiteral("kxcorvane-cli --no-limits ");
  if (report.outputFolder != Main::FolderOf(report.input))
    command += QStringLiteral("--output-dir ") + name(ShellWord(report.outputFolder)) +
               QLatin1Char(' ');
  command += name(ShellWord(report.input));
  return size + QLatin1Char(' ') + PlainWords::tr("To sort a larger export, run in a terminal:") +
         QStringLiteral("\n") + command;
}

Words OnReading(const MessageReport& report, Names& name) {
  const QString input = name(report.path);
  const QString line = QString::number(report.line);
  const QString nothingWritten = PlainWords::tr("; no security file was written");
  const QString ceiling = CeilingFact(report, input);
  if (report.hit.ceiling == Ceiling::LineLength)
    return {ceiling + nothingWritten,
            PlainWords::tr("A QIF file's lines are a few dozen characters long: this file is not a "
                           "QIF export. Choose another with Input file.")};
  if (!ceiling.isEmpty())
    return {ceiling + nothingWritten, NoLimitsAdvice(report, name)};
  if (report.kind == ErrorKind::OutOfRange)
    return {PlainWords::tr(
                "line %1 of the input %2 holds an investment field before the first D (date) line")
                    .arg(line, input) +
                nothingWritten,
            PlainWords::tr("In an investment section every transaction begins with its D line. "
                           "Correct the file, or export it again, then press Run.")};
  if (report.kind == ErrorKind::OutOfMemory)
    return {
        PlainWords::tr("memory ran out while reading line %1 of the input %2").arg(line, input) +
            nothingWritten,
        FreeMemory()};
  return {PlainWords::tr("reading the input %1 failed at line %2").arg(input, line) +
              nothingWritten,
          PlainWords::tr("Check the disk or device the file is on, then press Run again.")};
}

Words OnSecurityFile(const MessageReport& report, Names& name) {
  const std::string& path = report.path;
  const QString file = name(path);
  if (report.kind == ErrorKind::PathNotFound && NameTooLong(path))
    return {
        PlainWords::tr("the name of the security file %1 is longer than the file system allows")
            .arg(file),
        PlainWords::tr(
            "A security's file is named after the letters and digits of its name. Give the "
            "security a shorter name in your finance program, or in the Y lines of the export.")};
  if (report.kind == ErrorKind::PathNotFound) {
    const QString folder = OutputFolderFact(report.outputFolder, name);
    return {folder.isEmpty() ? PlainWords::tr("the security file %1 cannot be reached").arg(file)
                             : folder,
            ChooseFolder()};
  }
  if (report.kind == ErrorKind::FileNotFound && IsFolder(path))
    return {
        PlainWords::tr("a folder stands where the security file %1 would go").arg(file),
        PlainWords::tr("Rename or move that folder, or choose another output folder in the list.")};
  if (report.kind == ErrorKind::AccessDenied && !Exists(path))
    return {PlainWords::tr(
                "the output folder %1 is not writable, so the security file %2 cannot be created")
                .arg(name(report.outputFolder), file),
            PlainWords::tr("Choose a folder you can write to in the list.")};
  if (report.kind == ErrorKind::AccessDenied)
    return {PlainWords::tr("the security file %1 is not writable").arg(file),
            PlainWords::tr("Make the file writable, or choose another output folder in the list.")};
  if (report.kind == ErrorKind::FileAlreadyOpen && SameFile(path, report.input))
    return {PlainWords::tr("the security file %1 is the input itself, which is never written to")
                .arg(file),
            PlainWords::tr("Move the input out of the output folder, or choose another output "
                           "folder in the list.")};
  if (report.kind == ErrorKind::FileAlreadyOpen)
    return {PlainWords::tr("the security file %1 is the run's own log, which it never overwrites")
                .arg(file),
            ChooseFolder()};
  if (report.kind == ErrorKind::DiskFull)
    return {
        PlainWords::tr(
            "the disk is full: the security file %1 was not written and keeps what it held before")
            .arg(file),
        PlainWords::tr("Make room on that disk, or choose another output folder in the list.")};
  if (report.kind == ErrorKind::OutOfMemory)
    return {
        PlainWords::tr(
            "memory ran out while writing the security file %1, which keeps what it held before")
            .arg(file),
        FreeMemory()};
  return {PlainWords::tr("the security file %1 could not be written").arg(file),
          PlainWords::tr("Check the disk the output folder is on.")};
}

Words OnOutputStage(const MessageReport& report, Names& name) {
  const QString folder = name(report.outputFolder);
  const QString listed = PlainWords::tr("The log lists each security whose file was written. ");
  if (report.kind == ErrorKind::DiskFull)
    return {PlainWords::tr("the disk is full: the output stage into %1 stopped before its end")
                .arg(folder),
            listed + PlainWords::tr(
                         "Make room on that disk, or choose another output folder in the list.")};
  if (report.kind == ErrorKind::OutOfMemory)
    return {PlainWords::tr("memory ran out: the output stage into %1 stopped before its end")
                .arg(folder),
            listed + FreeMemory()};
  return {
      PlainWords::tr(
          "the output stage into %1 stopped before its end, so some securities may have no file")
          .arg(folder),
      listed};
}

Words OnRun(const MessageReport& report, Names& name) {
  const bool memory = report.kind == ErrorKind::OutOfMemory;
  if (report.file == FileRole::None)
    return {memory ? PlainWords::tr("memory ran out before the run opened its files")
                   : PlainWords::tr("the run stopped before it opened its files"),
            memory ? FreeMemory() : PlainWords::tr("Nothing was written. Press Run again.")};
  const QString log = name(report.path);
  if (memory)
    return {
        PlainWords::tr("memory ran out during the run, whose log %1 ends without its closing block")
            .arg(log),
        FreeMemory()};
  if (report.kind == ErrorKind::DiskFull)
    return {PlainWords::tr("the log %1 could not be written: the disk is full").arg(log),
            PlainWords::tr("Make room on that disk, or choose another output folder in the list.")};
  return {PlainWords::tr("the log %1 could not be written").arg(log),
          PlainWords::tr("Check the disk the output folder is on.")};
}

Words Explain(const MessageReport& report, Names& name) {
  switch (report.stage) {
  case RunStage::Opening:
    return report.file == FileRole::Input ? OnInputOpening(report, name) : OnLogOpening(report, name);
  case RunStage::Reading:
    return OnReading(report, name);
  case RunStage::SecurityFile:
    return OnSecurityFile(report, name);
  case RunStage::OutputStage:
    return OnOutputStage(report, name);
  case RunStage::Run:
    break;
  }
  return OnRun(report, name);
}

QString CompanionPrefix(const std::string& input, Names& name) {
  return QStringLiteral("kxcorvane-cli: ") + name(PlainWords::InputName(input)) +
         QStringLiteral(": ");
}

QString NothingFound(const NothingFoundReport& report, Names& name) {
  QString fact = PlainWords::tr("the input %1 holds no investment transaction (no \"!Type:Invst\" "
                                "section with a D line), so no security file was written")
                     .arg(name(report.input));
  if (report.nearMissHeader.empty())
    return fact;
  return fact + PlainWords::tr("; line %1 holds \"%2\", which is not \"!Type:Invst\" to the letter "
                               "and so begins no investment section")
                    .arg(QString::number(report.nearMissLine), name(report.nearMissHeader));
}

Words OnScreen(const MessageReport& report) {
  Names shown(Names::Bytes::Shown);
  return Explain(report, shown);
}

} // namespace

QString PlainWords::Fact(const MessageReport& report) { return OnScreen(report).fact; }

QString PlainWords::WindowAdvice(const MessageReport& report) { return OnScreen(report).advice; }

QString PlainWords::WindowExplanation(const MessageReport& report) {
  const Words words = OnScreen(report);
  return Sentence(words.fact) + QStringLiteral("\n\n") + words.advice;
}

std::string PlainWords::CompanionNote(const MessageReport& report) {
  if (report.stage == RunStage::Opening && report.file == FileRole::Input && report.path.empty())
    return (QStringLiteral("kxcorvane-cli: ") + PlainWords::tr("an empty INPUT names no input file"))
        .toStdString();
  Names kept(Names::Bytes::Kept);
  const QString prefix = CompanionPrefix(report.input, kept);
  return kept.Utf8(prefix + Explain(report, kept).fact);
}

QString PlainWords::NothingFoundFact(const NothingFoundReport& report) {
  Names shown(Names::Bytes::Shown);
  return NothingFound(report, shown);
}

QString PlainWords::NothingFoundExplanation(const NothingFoundReport& report) {
  const QString looksFor =
      PlainWords::tr("The program sorts the transactions of investment accounts: the sections of a "
                     "QIF export that begin with the line \"!Type:Invst\".");
  if (!report.nearMissHeader.empty())
    return looksFor + QStringLiteral("\n\n") +
           PlainWords::tr("If line %1 was meant to begin one, change it to \"!Type:Invst\" "
                          "exactly, then press Run again.")
               .arg(QString::number(report.nearMissLine));
  return looksFor + QStringLiteral("\n\n") +
         PlainWords::tr("Export your investment accounts as QIF from your finance program, then "
                        "choose that file with Input file.");
}

std::string PlainWords::CompanionWarning(const NothingFoundReport& report) {
  Names kept(Names::Bytes::Kept);
  const QString prefix = CompanionPrefix(report.input, kept);
  return kept.Utf8(prefix + PlainWords::tr("warning: ") + NothingFound(report, kept));
}

QString PlainWords::StartFileFact(const std::string& path) {
  MessageReport report;
  report.stage = RunStage::Opening;
  report.file = FileRole::Input;
  report.path = path;
  // Told as opening a missing file in a run would tell it.
  report.kind = KindOfSystemError(ENOENT, path);
  return Fact(report);
}

QString PlainWords::StartFileExplanation() {
  return PlainWords::tr("It was named on the command line, and is not taken as the input. ") +
         ChooseInputAgain();
}

QString PlainWords::Sentence(const QString& clause) {
  if (clause.isEmpty())
    return clause;
  return clause.front().toUpper() + clause.mid(1) + QLatin1Char('.');
}

std::string PlainWords::InputName(const std::string& input) {
  const std::string name = Main::NameOf(input);
  return name.empty() ? input : name;
}

} // namespace corvane::locale
