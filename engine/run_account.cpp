/*
 * Answers questions about a run by counting over its per-security file records, and keeps each
 * shown message before handing it to the host.
 */
#include "run_account.h"

#include "host.h"

#include <algorithm>

namespace corvane {

bool SecurityFileAccount::Written() const {
  // AlreadyHeld counts as neither written nor failed.
  return outcome == FileOutcome::WrittenAnew || outcome == FileOutcome::Appended ||
         outcome == FileOutcome::Gathered;
}

bool SecurityFileAccount::Failed() const {
  return outcome == FileOutcome::NotWritten || outcome == FileOutcome::NotReached;
}

Count RunAccount::FilesWritten() const {
  return std::ranges::count_if(files, &SecurityFileAccount::Written);
}

Count RunAccount::FilesAlreadyHeld() const {
  return std::ranges::count_if(files, [](const SecurityFileAccount& file) {
    return file.outcome == FileOutcome::AlreadyHeld;
  });
}

Count RunAccount::RecordsLeftOut() const {
  Count records = 0;
  for (const SecurityFileAccount& file : files)
    records += file.leftOut;
  return records;
}

void ShowAndKeep(Host& host, RunAccount& account, const MessageReport& report) {
  // The message is kept first, so the account holds it even if showing it throws.
  account.messages.push_back(report);
  host.ShowMessage(report, account.request);
}

} // namespace corvane
