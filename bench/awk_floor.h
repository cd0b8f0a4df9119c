#pragma once

namespace corvane::bench {

/// What any tool must at least do: read the file once and write each
/// security's records to its own file. Run as
///   awk -v out=FOLDER -f SCRIPT INPUT
inline constexpr const char* kAwkFloor = R"AWK(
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

} // namespace corvane::bench
