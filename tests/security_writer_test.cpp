/*
 * Tests the output stage that writes one QIF file for each security in a run's records. Each test
 * feeds QIF text through RunFixture's UseInput, sets the ScriptedHost's window values (append,
 * outputPath) and its hooks, calls Run, then checks the files in the scratch folder, the host's
 * messages and the log's results table as read by ResultLines. Failures are provoked with a file
 * size limit, a read-only target, a folder near the path limit, bad_alloc thrown from the host's
 * panel and cell hooks, and an oversized security name. A file that fails stays as it was and
 * later securities are still written, except when the failure is in the output stage itself, which
 * ends the table.
 */
#include "file_size_limit.h"
#include "run_fixture.h"
#include "scratch_mount.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits.h>
#include <new>

namespace corvane {
namespace {

using testing::Messages;
using testing::Qif;
using testing::RunFixture;

// The one message a security file that could not be written shows.
Messages WriteQifError(const std::string& error) {
  // The security-file error joins the error text to "in WriteQIF module." with CRLF, has no icon
  // and the title "KXCorvane"; the output-stage errors further down have no separator, a Critical
  // icon and another title.
  return {{error + "\r\nin WriteQIF module.", MessageIcon::None, "KXCorvane"}};
}

class SecurityWriterTest : public RunFixture {
protected:
  // The results table of the latest run: the log's lines between the
  // underline and the closing block.
  std::vector<std::string> ResultLines() {
    const std::string log = Output("in.log");
    // The table sits under a line of 53 dashes; rfind takes the last one, so the latest run's
    // table is read if the log holds several.
    std::size_t at = log.rfind(std::string(53, '-'));
    std::vector<std::string> lines;
    // No underline, for example when the log was never written, gives an empty table.
    if (at == std::string::npos)
      return lines;
    // Steps past the underline's own CRLF to the first table line.
    at = log.find("\r\n", at) + 2;
    // The table ends at the line that opens the closing block, which begins with "=-".
    while (log.compare(at, 2, "=-") != 0) {
      const std::size_t end = log.find("\r\n", at);
      lines.push_back(log.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
};

TEST_F(SecurityWriterTest, RecordsListFieldsInFixedOrderWithCapitalCodes) {
  // Field codes come in lower case and in any order; record D3 has two Y lines, so it is filed
  // under both Beta and Acme, and D4's empty Y files it under the empty security.
  UseInput(Qif({"!Type:Invst", "d1/2'99", "$9", "l[Cash]", "o1.5", "m memo", "p Payee", "c*",
                "t10", "q2", "i5", "yAcme", "nBuy", "D2", "YAcme", "D3", "YBeta", "YAcme",
                "D4", "Y"}));
  Run();
  // Each record is written with capital codes in the order D, N, Y, I, Q, T, C, P, M, O, L, $,
  // then the caret.
  EXPECT_EQ(Output("Acme.qif"),
            Qif({"!Type:Invst", "D1/2'99", "NBuy", "YAcme", "I5", "Q2", "T10", "C*",
                 "P Payee", "M memo", "O1.5", "L[Cash]", "$9", "^", "D2", "YAcme", "^",
                 "D3", "YAcme", "^"}));
  EXPECT_EQ(Output("Beta.qif"), Qif({"!Type:Invst", "D3", "YAcme", "^"}))
      << "a record filed twice carries its final security text in both files";
  // The empty security gets the file name ".qif", an empty base name.
  EXPECT_EQ(Output(".qif"), Qif({"!Type:Invst", "D4", "^"}));
  // Columns are the security's number, its name, its file and its record count: Acme has three
  // records, D1/2'99, D2 and D3.
  EXPECT_EQ(ResultLines(),
            (std::vector<std::string>{"  1  Acme                   Acme.qif                3",
                                      "  2  Beta                   Beta.qif                1",
                                      "  3                         .qif                    1"}));
  EXPECT_EQ(engine.store().Securities(1).Name, "Acme");
  // Grid rows count from 0, so row 2 is the third security, the empty one, and column 1 holds its
  // file name.
  EXPECT_EQ(host.Cell(2, 1), ".qif");
}

TEST_F(SecurityWriterTest, ARecordWithNoFieldsIsACaretAlone) {
  UseInput(Qif({"!Type:Invst", "D", "Y"}));
  Run();
  // The empty D and Y lines write no field at all, so the record is the caret alone.
  EXPECT_EQ(Output(".qif"), Qif({"!Type:Invst", "^"}));
}

TEST_F(SecurityWriterTest, AppendExtendsExistingFilesAndOtherwiseTheyStartAnew) {
  const std::string old = Qif({"!Type:Invst", "D0", "YAcme Corp", "^"});
  UseInput(Qif({"!Type:Invst", "D1", "YAcme Corp", "D2", "YBeta"}));
  // "Acme Corp" loses its space in the file name, so the existing file is AcmeCorp.qif.
  testing::WriteFile(dir / "AcmeCorp.qif", old);

  host.append = true;
  Run();
  // Appending adds the new records after the old ones with no second header line.
  EXPECT_EQ(Output("AcmeCorp.qif"), old + Qif({"D1", "YAcme Corp", "^"}));
  EXPECT_EQ(Output("Beta.qif"), Qif({"!Type:Invst", "D2", "YBeta", "^"}));

  host.append = false;
  Run();
  // Without Append the same file is written again from its header, and the D0 record is gone.
  EXPECT_EQ(Output("AcmeCorp.qif"), Qif({"!Type:Invst", "D1", "YAcme Corp", "^"}));
}

// The run reads the Append box once, when it opens its files: a change made
// while it reads counts from the next run, so the log's header and the
// files agree on what happened.
TEST_F(SecurityWriterTest, AnAppendBoxChangedWhileTheRunReadsCountsFromTheNextRun) {
  const std::string old = Qif({"!Type:Invst", "D0", "YAcme", "^"});
  const std::string added = Qif({"D1", "YAcme", "^"});
  // Each pass starts with the box one way and flips it during the read, so both directions are
  // checked.
  for (const bool tickedAtStart : {false, true}) {
    SCOPED_TRACE(tickedAtStart ? "unticked while reading" : "ticked while reading");
    testing::WriteFile(dir / "Acme.qif", old);
    std::filesystem::remove(dir / "in.log");
    UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
    host.append = tickedAtStart;
    // The hook flips the box on every pump after the first line is counted, that is while the
    // input is read.
    host.onPump = [this, tickedAtStart] {
      if (engine.store().LineCount > 0) // not the pump that ends the reset
        host.append = !tickedAtStart;
    };
    Run();
    // The file follows the box as it stood when the run began: appended to when ticked, rewritten
    // from the header when not.
    EXPECT_EQ(Output("Acme.qif"), tickedAtStart ? old + added : "!Type:Invst\r\n" + added);
    // The log's header shows "(Appending)" exactly when the file was appended to.
    EXPECT_EQ(Output("in.log").find("(Appending)") != std::string::npos, tickedAtStart);
  }
}

// Without Append the second security would otherwise replace the first's
// records, while the log lists both as written.
TEST_F(SecurityWriterTest, AFileNameMetTwiceInARunGathersBothSecurities) {
  // "Acme Corp" and "Acme-Corp" both become AcmeCorp.qif once the space and the dash are dropped,
  // so records 1 to 3 share one file.
  UseInput(Qif({"!Type:Invst", "D1", "YAcme Corp", "D2", "YAcme-Corp", "D3", "YAcme-Corp", "D4",
                "YBeta"}));
  const std::string records = Qif({"D1", "YAcme Corp", "^", "D2", "YAcme-Corp", "^", "D3",
                                   "YAcme-Corp", "^"});
  const std::string old = Qif({"!Type:Invst", "D0", "YAcme Corp", "^"});
  struct Case {
    const char* what;
    bool append;
    std::string before; // "" for no file
    std::string after;
  };
  // All four cases end with the records of both securities in one file; only an older file with
  // Append ticked keeps its D0 record.
  const std::vector<Case> cases = {
      {"anew over an older file", false, old, "!Type:Invst\r\n" + records},
      {"anew, no file yet", false, "", "!Type:Invst\r\n" + records},
      {"appending to an older file", true, old, old + records},
      {"appending, no file yet", true, "", "!Type:Invst\r\n" + records},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "AcmeCorp.qif");
    if (!c.before.empty())
      testing::WriteFile(dir / "AcmeCorp.qif", c.before);
    host.append = c.append;
    Run();
    EXPECT_EQ(Output("AcmeCorp.qif"), c.after) << c.what;
    EXPECT_EQ(Output("Beta.qif"), Qif({"!Type:Invst", "D4", "YBeta", "^"})) << c.what;
    // The table keeps the two securities apart, numbered 1 and 2 with one and two records, while
    // naming the same file for both.
    EXPECT_EQ(ResultLines(),
              (std::vector<std::string>{"  1  AcmeCorp               AcmeCorp.qif            1",
                                        "  2  AcmeCorp               AcmeCorp.qif            2",
                                        "  3  Beta                   Beta.qif                1"}))
        << c.what;
    // Beta.qif is removed so that each case starts without it.
    std::filesystem::remove(dir / "Beta.qif");
  }
}

TEST_F(SecurityWriterTest, AHiddenDotQifFileIsFoundWhenAppending) {
  // The name "--" has no letters left for a file name, so its file is ".qif", which starts with a
  // dot and is hidden.
  UseInput(Qif({"!Type:Invst", "D1", "Y--"}));
  testing::WriteFile(dir / ".qif", Qif({"!Type:Invst", "D0", "Y--", "^"}));
  host.append = true;
  Run();
  EXPECT_EQ(Output(".qif"), Qif({"!Type:Invst", "D0", "Y--", "^", "D1", "Y--", "^"}));
}

TEST_F(SecurityWriterTest, TheInputInTheOutputFolderIsNeverOverwritten) {
  const std::string input = Qif({"!Type:Invst", "D1", "YAcme Corp", "D2", "YBeta"});
  for (bool append : {false, true}) {
    host.messages.clear();
    host.append = append;
    std::filesystem::remove(dir / "Beta.qif");
    // The input itself is AcmeCorp.qif in the output folder, so the first security's file is the
    // input.
    UseInput(input, "AcmeCorp.qif");
    Run();
    // Opening it for writing fails with Error 55 whether or not Append is ticked, and the input's
    // bytes stay unchanged.
    EXPECT_EQ(host.messages, WriteQifError("Error 55 File already open")) << append;
    EXPECT_EQ(Output("AcmeCorp.qif"), input) << append;
    EXPECT_EQ(Output("Beta.qif"), Qif({"!Type:Invst", "D2", "YBeta", "^"}));
    // The log is named after the input, here AcmeCorp.log.
    const std::string log = Output("AcmeCorp.log");
    // The error line takes the first security's place right under the underline, and Beta's row
    // follows with its number 2.
    EXPECT_NE(log.find("-\r\nError processing AcmeCorp data.\r\n  2  Beta "), std::string::npos);
  }
}

TEST_F(SecurityWriterTest, AReadOnlyFileIsReportedAndTheNextSecurityIsWritten) {
  UseInput(Qif({"!Type:Invst", "D1", "YLocked", "D2", "YOpen"}));
  // Locked.qif lies in a folder that cannot be written to, and a symbolic link in the output
  // folder points to it.
  testing::ReadOnlyFolder readOnly(dir / "ro", {{"Locked.qif", "old"}});
  if (!readOnly.ready())
    GTEST_SKIP() << "cannot make a read-only file here";
  std::filesystem::create_symlink(dir / "ro/Locked.qif", dir / "Locked.qif");
  Run();
  // Writing through the link is refused with Error 70; the file keeps its content "old" and
  // Open.qif is still written.
  EXPECT_EQ(host.messages, WriteQifError("Error 70 Access denied"));
  EXPECT_EQ(Output("Locked.qif"), "old");
  EXPECT_EQ(Output("Open.qif"), Qif({"!Type:Invst", "D2", "YOpen", "^"}));
  EXPECT_EQ(ResultLines(),
            (std::vector<std::string>{"Error processing Locked data.",
                                      "  2  Open                   Open.qif                1"}));
}

TEST_F(SecurityWriterTest, AFullDiskLeavesTheFileAsItWasAndGoesOn) {
  std::string input = Qif({"!Type:Invst"});
  // 600 records with memos make BigFund's file larger than the 16 KiB limit set below.
  for (int n = 1; n <= 600; ++n)
    input += Qif({"D" + std::to_string(n), "YBig Fund", "MA memo long enough to fill pages"});
  UseInput(input + Qif({"D601", "YSmall"}));
  const std::string old = Qif({"!Type:Invst", "D0", "YBig Fund", "^"});

  for (bool append : {false, true}) {
    testing::WriteFile(dir / "BigFund.qif", old);
    std::filesystem::remove(dir / "Small.qif");
    host.messages.clear();
    host.append = append;
    // The program may end while the message waits for the user.
    std::string atMessage;
    // Runs while the error message is shown: the file must already be back to its old bytes and
    // the security file number closed.
    host.onMessage = [&] {
      atMessage = Output("BigFund.qif");
      EXPECT_FALSE(engine.files().IsOpen(SecurityWriter::kFileNumber));
    };
    {
      // The limit holds only for this block, so the reads that follow and the next pass's setup
      // are not limited.
      testing::FileSizeLimit full(16 * 1024); // less than BigFund's records
      Run();
    }
    EXPECT_EQ(host.messages, WriteQifError("Error 61 Disk full")) << append;
    EXPECT_EQ(atMessage, old) << "already as before while the message shows";
    EXPECT_EQ(Output("BigFund.qif"), old) << "byte for byte as before, append " << append;
    // Only these four names remain, so no replacement file is left beside BigFund.qif.
    EXPECT_EQ(testing::FilesIn(dir.path()),
              (std::set<std::string>{"in.qif", "in.log", "BigFund.qif", "Small.qif"}))
        << "no replacement left behind";
    EXPECT_EQ(Output("Small.qif"), Qif({"!Type:Invst", "D601", "YSmall", "^"}));
    EXPECT_EQ(ResultLines(),
              (std::vector<std::string>{"Error processing BigFund data.",
                                        "  2  Small                  Small.qif               1"}));
  }
}

// The output folder leaves room for "/Acme.qif" up to the longest path the
// system takes, and none for the longer name of a replacement beside it.
TEST_F(SecurityWriterTest, AnOutputFolderNearThePathLimitTakesEveryFileItsPathAllows) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme", "D2", "YBeta"}));
  // The folder is sized so that folder plus "/Acme.qif" is PATH_MAX - 1 characters; with a
  // PATH_MAX of 4096 the folder is 4086 long and the full path 4095.
  host.outputPath =
      testing::DeepFolder(dir.path(), PATH_MAX - 1 - std::string("/Acme.qif").size());
  Run();
  // No messages means both files, and the shorter-named log, were written in place at that depth.
  EXPECT_EQ(host.messages, Messages{});
  EXPECT_EQ(testing::ReadFile(host.outputPath + "/Acme.qif"),
            Qif({"!Type:Invst", "D1", "YAcme", "^"}));
  EXPECT_EQ(testing::ReadFile(host.outputPath + "/Beta.qif"),
            Qif({"!Type:Invst", "D2", "YBeta", "^"}));
  EXPECT_EQ(testing::FilesIn(host.outputPath),
            (std::set<std::string>{"Acme.qif", "Beta.qif", "in.log"}));
}

// Memory running out is reported by the handler of the step it runs out
// in, as any error there; the program goes on.
TEST_F(SecurityWriterTest, MemoryRunningOutInTheOutputStageIsReportedAsAnError) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme", "D2", "YBeta", "D3", "YGamma"}));
  const std::string acme = Qif({"!Type:Invst", "D1", "YAcme", "^"});
  const std::string gamma = Qif({"!Type:Invst", "D3", "YGamma", "^"});

  // While naming Beta's file, outside any security file.
  host.onCell = [](int row, int column) {
    if (row == 1 && column == 1)
      throw std::bad_alloc();
  };
  Run();
  // The output stage's handler reports it with no space before "in", a Critical icon and the
  // WriteOutput title.
  const std::string outputError = "Error 7 Out of memoryin WriteOutput.";
  EXPECT_EQ(host.messages, Messages({{outputError, MessageIcon::Critical, "KX Corvane WriteOutput"}}));
  // The error ends the table after Acme's row, and Beta.qif is never created.
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{
                               "  1  Acme                   Acme.qif                1", outputError}));
  EXPECT_EQ(Output("Acme.qif"), acme);
  EXPECT_FALSE(std::filesystem::exists(dir / "Beta.qif"));

  // While writing Beta's file.
  std::filesystem::remove(dir / "Acme.qif");
  host.messages.clear();
  host.onCell = nullptr;
  bool ranOut = false;
  // The Sorted panel is updated once Beta's name is already in the grid, so this throw lands while
  // Beta's file is written; ranOut keeps the throw to once, because Cell(1,1) still reads
  // "Beta.qif" when later files are counted.
  host.onPanel = [this, &ranOut](Panel panel) {
    if (panel == Panel::Sorted && host.Cell(1, 1) == "Beta.qif" && !ranOut) {
      ranOut = true;
      throw std::bad_alloc();
    }
  };
  Run();
  // This time the security file's handler reports it, Beta's row becomes an error line, and Gamma
  // is still written.
  EXPECT_EQ(host.messages, WriteQifError("Error 7 Out of memory"));
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{
                               "  1  Acme                   Acme.qif                1",
                               "Error processing Beta data.",
                               "  3  Gamma                  Gamma.qif               1"}));
  EXPECT_EQ(Output("Gamma.qif"), gamma);
  // After the run the window's Run caption and its View log button are back to normal.
  EXPECT_EQ(host.runCaption, "Run");
  EXPECT_TRUE(host.viewLogEnabled);
}

TEST_F(SecurityWriterTest, ReplacementsThatAKilledRunLeftAreRemovedByTheNext) {
  // A leftover replacement name: the target's name, ".kxcorvane-", a number and ".tmp".
  const std::string stray = "Acme.qif.kxcorvane-999999999.tmp";
  testing::WriteFile(dir / stray, Qif({"!Type:Invst", "D1"}));
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  Run();
  EXPECT_FALSE(std::filesystem::exists(dir / stray));
  EXPECT_EQ(Output("Acme.qif"), Qif({"!Type:Invst", "D1", "YAcme", "^"}));
}

TEST_F(SecurityWriterTest, AFailedOutputStageEndsTheTableWithItsError) {
  // A security name of 32767 characters makes the output stage fail with Error 6.
  std::string hugeName(32767, 'x');
  UseInput(Qif({"!Type:Invst", "D1", "YAcme", "D2", "Y" + hugeName, "D3", "YLast"}));
  Run();
  const std::string text = "Error 6 Overflowin WriteOutput.";
  EXPECT_EQ(host.messages, Messages({{text, MessageIcon::Critical, "KX Corvane WriteOutput"}}));
  EXPECT_EQ(ResultLines(),
            (std::vector<std::string>{"  1  Acme                   Acme.qif                1", text}));
  // The stage stops at that failure: Last.qif is not written and the third grid row is left empty.
  EXPECT_FALSE(std::filesystem::exists(dir / "Last.qif"));
  EXPECT_EQ(host.Cell(2, 1), "");
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

// What the run's account says of each security's file, against what is on
// disk and in the log: written anew, appended, gathered after an earlier
// security's records under the same name, not written, and the panel's
// count of the files written.
TEST_F(SecurityWriterTest, TheAccountSaysWhatBecameOfEachFileAsTheLogDoes) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme", "D2", "YBeta", "D3", "YGamma", "D4", "YAc-me"}));
  // A folder named Beta.qif makes writing Beta's file fail with EISDIR.
  std::filesystem::create_directories(dir / "Beta.qif");
  const RunAccount anew = Run();
  ASSERT_EQ(anew.files.size(), 4u);
  // "Ac-me" files under Acme.qif after Acme's own records, so the fourth file counts as gathered,
  // not written anew.
  const std::vector<FileOutcome> outcomes = {FileOutcome::WrittenAnew, FileOutcome::NotWritten,
                                             FileOutcome::WrittenAnew, FileOutcome::Gathered};
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(anew.files[i].number, Count(i + 1));
    EXPECT_EQ(anew.files[i].outcome, outcomes[i]);
    // Only a file that was not written carries a failure.
    EXPECT_EQ(anew.files[i].failure.has_value(), outcomes[i] == FileOutcome::NotWritten);
  }
  EXPECT_EQ(anew.files[1].path, dir / "Beta.qif");
  EXPECT_EQ(anew.files[1].failure->cause.error, EISDIR);
  // The files written and the Sorted panel both count three, leaving out Beta's failed file.
  EXPECT_EQ(anew.FilesWritten(), 3);
  EXPECT_EQ(anew.messages.size(), 1u);
  EXPECT_EQ(host.panels["Sorted"], "QIF files: 3");
  EXPECT_EQ(ResultLines(),
            (std::vector<std::string>{"  1  Acme                   Acme.qif                1",
                                      "Error processing Beta data.",
                                      "  3  Gamma                  Gamma.qif               1",
                                      "  4  Acme                   Acme.qif                1"}));
  EXPECT_EQ(Output("Acme.qif"), Qif({"!Type:Invst", "D1", "YAcme", "^", "D4", "YAc-me", "^"}));

  host.append = true;
  // With Append ticked, Acme's and Gamma's existing files are appended to; the fourth file is
  // still gathered, since Acme's records were written first in this run.
  const RunAccount appended = Run();
  EXPECT_EQ(appended.files[0].outcome, FileOutcome::Appended);
  EXPECT_EQ(appended.files[2].outcome, FileOutcome::Appended);
  EXPECT_EQ(appended.files[3].outcome, FileOutcome::Gathered);
}

} // namespace
} // namespace corvane
