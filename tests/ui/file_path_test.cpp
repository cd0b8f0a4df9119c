#include "file_path.h"
#include "qt_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(GetFilePathTest, GivesTheTextBeforeTheLastSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"/Money/Inv/inv.qif", "/Money/Inv"},
      {"/inv.qif", "/"}, // a file in the root folder: the root, as FolderOf gives
      {"/", "/"},
      {"inv.qif", "inv.qif"},
      {"/Money/", "/Money"},
      {"", ""},
      {"/a b/$x 'q'/in.qif", "/a b/$x 'q'"},
  };
  for (const auto& [path, folder] : cases)
    EXPECT_EQ(ui::GetFilePath(QString::fromUtf8(path)), QString::fromUtf8(folder)) << path;
}

} // namespace
} // namespace corvane
