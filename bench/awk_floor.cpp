/*
 * Writes a small awk script once, at construction, and times its run on an input. The script reads
 * CR LF lines, keeps only records of "!Type:Invst" sections, and appends each to a file named
 * after its Y line with non-alphanumerics removed.
 */
#include "awk_floor.h"

#include "measure.h"

#include <fstream>

namespace corvane::bench {
namespace {

constexpr const char* kAwkFloor = R"AWK(
BEGIN { RS = "\r\n" }
function flush() {
  if (security != "") { name = security; gsub(/[^A-Za-z0-9]/, "", name); printf "%s", record > (out "/" name ".qif") }
  record = ""; security = ""
}
/^!/ { flush(); invst = ($0 == "!Type:Invst"); next }
!invst { next }
/^D/ { flush() }
/^Y/ { security = substr($0, 2) }
{ record = record $0 "\r\n" }
END { flush() }
)AWK";

} // namespace

AwkFloor::AwkFloor(const std::filesystem::path& work) : script_(work / "floor.awk") {
  std::ofstream(script_) << kAwkFloor;
}

double AwkFloor::Milliseconds(const std::string& input,
                              const std::filesystem::path& out) const {
  // awk's output redirection does not create folders, so the folder is made first.
  std::filesystem::create_directories(out);
  return RunChild({"awk", "-v", "out=" + out.string(), "-f", script_.string(), input}).seconds *
         1000;
}

} // namespace corvane::bench
