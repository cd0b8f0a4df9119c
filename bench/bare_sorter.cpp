// The awk floor's job done by the plainest compiled program: read the input
// with one call, group the investment records by security in memory, and
// write each security's file with one call. It shows what any compiled
// sorter pays on this machine before doing anything of its own: starting,
// reading, and creating the files, in place as the awk script does, or
// safely (a new file under a temporary name, renamed over the old one once
// complete), as kxcorvane-cli does.
//
//   kxcorvane-bare-sorter in-place|replace OUTPUT-FOLDER INPUT

#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

std::string ReadWhole(const char* path) {
  const int fd = ::open(path, O_RDONLY);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0)
    return {};
  std::string data(static_cast<std::size_t>(info.st_size), '\0');
  const ssize_t got = ::read(fd, data.data(), data.size());
  ::close(fd);
  data.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return data;
}

// Each security's records, in the order the awk script fills its files.
class Grouping {
public:
  void Add(std::string_view security, std::string_view record) {
    std::string name;
    for (const char c : security)
      if (std::isalnum(static_cast<unsigned char>(c)))
        name += c;
    const auto [entry, isNew] = files_.try_emplace(name);
    if (isNew)
      order_.push_back(name);
    entry->second.append(record);
  }
  const std::vector<std::string>& Names() const { return order_; }
  const std::string& Records(const std::string& name) const { return files_.at(name); }

private:
  std::unordered_map<std::string, std::string> files_;
  std::vector<std::string> order_;
};

// The awk script's rules: lines end in CR LF, "!" lines open sections, a D
// line starts a record of an investment section and a Y line names its
// security.
Grouping Group(std::string_view data) {
  Grouping grouping;
  std::string record;
  std::string_view security;
  bool investments = false;
  const auto flush = [&] {
    if (!security.empty())
      grouping.Add(security, record);
    record.clear();
    security = {};
  };
  while (!data.empty()) {
    const std::size_t end = std::min(data.find("\r\n"), data.size());
    const std::string_view line = data.substr(0, end);
    data.remove_prefix(std::min(end + 2, data.size()));
    if (line.starts_with('!')) {
      flush();
      investments = line == "!Type:Invst";
      continue;
    }
    if (!investments)
      continue;
    if (line.starts_with('D'))
      flush();
    if (line.starts_with('Y'))
      security = line.substr(1);
    record.append(line).append("\r\n");
  }
  flush();
  return grouping;
}

bool WriteFile(const std::string& path, const std::string& text, int flags) {
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0)
    return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && written;
}

bool WriteInPlace(const std::string& path, const std::string& text) {
  return WriteFile(path, text, O_WRONLY | O_CREAT | O_TRUNC);
}

bool Replace(const std::string& path, const std::string& text) {
  // What is there is not used, but any safe replacement must look first
  // (to keep an old file's permissions), so the look is paid for here too.
  struct stat old {};
  static_cast<void>(::stat(path.c_str(), &old));
  const std::string temporary = path + ".tmp";
  return WriteFile(temporary, text, O_WRONLY | O_CREAT | O_EXCL) &&
         ::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 4 ? argv[1] : "";
  if (mode != "in-place" && mode != "replace") {
    std::fputs("usage: kxcorvane-bare-sorter in-place|replace OUTPUT-FOLDER INPUT\n", stderr);
    return 2;
  }
  const std::string folder = argv[2];
  const Grouping grouping = Group(ReadWhole(argv[3]));
  for (const std::string& name : grouping.Names()) {
    const std::string path = folder + "/" + name + ".qif";
    const std::string& text = grouping.Records(name);
    if (!(mode == "in-place" ? WriteInPlace(path, text) : Replace(path, text))) {
      std::perror(path.c_str());
      return 1;
    }
  }
  return 0;
}
