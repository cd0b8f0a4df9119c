#pragma once

#include <filesystem>
#include <string>

namespace corvane::bench {

/// What any tool must at least do: read the file once and write each
/// security's records to its own file, done by a minimal awk script.
class AwkFloor {
public:
  /// Writes the script into `work`.
  explicit AwkFloor(const std::filesystem::path& work);

  /// The wall time, in ms, of the script sorting `input` into `out`, a
  /// folder it creates.
  double Milliseconds(const std::string& input, const std::filesystem::path& out) const;

private:
  std::filesystem::path script_;
};

} // namespace corvane::bench
