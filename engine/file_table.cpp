/*
 * Keeps the run's numbered files, each slot holding a line reader or an output file, and sends
 * reads and writes to whichever of the two is open. Opening compares the new file's device and
 * inode, through HolderOf, with every slot, so one file reached by another name or link is refused
 * and the error names the number that holds it. Reads pass the table's wait handler down to the
 * reader. CloseAll keeps closing after a failure and raises the first one at the end.
 */
#include "file_table.h"

#include "run_error.h"

#include <optional>
#include <sys/stat.h>

namespace corvane {

FileTable::Slot& FileTable::OpenSlot(int number) {
  if (!IsOpen(number))
    throw RunError(ErrorKind::InvalidArgument);
  return slots_[number];
}

LineReader& FileTable::InputSlot(int number) {
  Slot& slot = OpenSlot(number);
  if (!slot.input.IsOpen())
    throw RunError(ErrorKind::InvalidArgument);
  return slot.input;
}

bool FileTable::IsOpen(int number) const {
  // The range test comes first, so index 0 and numbers past kFileCount never reach slots_.
  return number >= 1 && number <= kFileCount &&
         (slots_[number].input.IsOpen() || slots_[number].output.IsOpen());
}

bool FileTable::HoldsOpen(const std::string& path) const {
  struct stat info {};
  // A path that cannot be examined counts as not held.
  return ::stat(path.c_str(), &info) == 0 && HolderOf(info.st_dev, info.st_ino) != 0;
}

int FileTable::HolderOf(dev_t device, ino_t inode) const {
  for (int number = 1; number <= kFileCount; ++number) {
    const Slot& slot = slots_[number];
    if (slot.input.Is(device, inode) || slot.output.Is(device, inode))
      return number;
  }
  return 0;
}

void FileTable::Open(int number, const std::string& path, OpenMode mode, OutputWatch* watch) {
  if (number < 1 || number > kFileCount)
    throw RunError(ErrorKind::InvalidArgument);
  if (IsOpen(number))
    throw RunError(ErrorKind::FileAlreadyOpen);
  int holder = 0;
  // The lambda records the holder it finds, so the catch below can name it: with the input open as
  // 1, opening that file again as 3 raises FileAlreadyOpen held by 1.
  const auto heldOpen = [this, &holder](dev_t device, ino_t inode) {
    holder = HolderOf(device, inode);
    return holder != 0;
  };
  try {
    if (mode == OpenMode::Input)
      slots_[number].input.Open(path, heldOpen);
    else
      slots_[number].output.Open(path, mode == OpenMode::Append, heldOpen, watch);
  } catch (RunError& error) {
    if (error.Kind() == ErrorKind::FileAlreadyOpen)
      error.SetHeldBy(holder);
    throw;
  }
}

bool FileTable::AtEnd(int number) {
  return InputSlot(number).AtEnd(waitHandler_);
}

void FileTable::ReadLine(int number, std::string& line) {
  InputSlot(number).ReadLine(line, waitHandler_);
}

void FileTable::WriteLine(int number, std::string_view text) {
  Slot& slot = OpenSlot(number);
  if (!slot.output.IsOpen())
    throw RunError(ErrorKind::InvalidArgument);
  slot.output.WriteLine(text);
}

void FileTable::EndRecord(int number) {
  Slot& slot = OpenSlot(number);
  if (slot.output.IsOpen())
    slot.output.EndRecord();
}

void FileTable::Flush(int number) {
  Slot& slot = OpenSlot(number);
  if (slot.output.IsOpen())
    slot.output.Flush();
}

void FileTable::Close(int number) {
  if (!IsOpen(number))
    return;
  Slot& slot = slots_[number];
  // A slot has only one side open, so closing the input leaves the output untouched.
  if (slot.input.IsOpen())
    slot.input.Close();
  else
    slot.output.Close();
}

void FileTable::CloseAll() {
  std::optional<RunError> first;
  for (int number = 1; number <= kFileCount; ++number) {
    try {
      Close(number);
    } catch (const RunError& error) {
      // Only the first failure is kept; the files after it are still closed.
      if (!first)
        first = error;
    }
  }
  if (first)
    throw *first;
}

void FileTable::Abandon(int number) {
  if (!IsOpen(number))
    return;
  Slot& slot = slots_[number];
  if (slot.output.IsOpen()) {
    slot.output.Abandon();
    return;
  }
  // A failed close of a read-only file is ignored, so Abandon raises nothing.
  try {
    slot.input.Close();
  } catch (const RunError&) {
    // A file only read has nothing to take back.
  }
}

void FileTable::RemoveStrayReplacements(const std::string& folder) const {
  corvane::RemoveStrayReplacements(
      folder, [this](dev_t device, ino_t inode) { return HolderOf(device, inode) != 0; });
}

} // namespace corvane
