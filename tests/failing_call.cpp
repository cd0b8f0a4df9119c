// Stands in for the C library's file calls in the program that links it,
// each passing on to the library's own unless a FailingCall makes it fail.
#include "failing_call.h"

#include <array>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace corvane::testing {
namespace {

// One slot per live FailingCall: which call on which file name fails at its nth occurrence, and
// with which errno. seen counts the matching calls so far, and met records that the nth one has
// failed. A default Rule is unarmed and matches nothing.
struct Rule {
  bool armed = false;
  Call call = Call::Stat;
  std::string name;
  int nth = 0;
  int error = 0;
  int seen = 0;
  bool met = false;
};

// The tables are never destroyed: the calls they watch go on while the
// program ends, after its statics are gone.
std::array<Rule, 4>& Rules() {
  static auto* const rules = new std::array<Rule, 4>;
  return *rules;
}

// Descriptors that an open of a watched file gave, while they stay open,
// and the path each was opened by.
std::map<int, std::string>& WatchedDescriptors() {
  static auto* const descriptors = new std::map<int, std::string>;
  return *descriptors;
}

// A path names the file when it is the name itself or ends in "/" and the name, so "AcmeCorp.qif"
// matches "d/AcmeCorp.qif" but not "d/BigAcmeCorp.qif".
bool Names(std::string_view path, const std::string& name) {
  return path == name || path.ends_with("/" + name);
}

// Whether this call fails, and then with which error.
int FailureOf(Call call, std::string_view path) {
  for (Rule& rule : Rules()) {
    if (!rule.armed || rule.call != call || !Names(path, rule.name))
      continue;
    // seen keeps counting past nth, so only the nth call fails: with nth 2 the calls count 1, 2, 3
    // and just the second returns the error. The return ends the loop, so a later rule that also
    // matches does not count this call.
    if (++rule.seen == rule.nth) {
      rule.met = true;
      return rule.error;
    }
  }
  return 0;
}

bool AnyArmed() {
  for (const Rule& rule : Rules())
    if (rule.armed)
      return true;
  return false;
}

int FailureOnDescriptor(Call call, int fd) {
  const auto watched = WatchedDescriptors().find(fd);
  // Read, write and ftruncate carry no path, so the path recorded when the descriptor was opened
  // is matched instead. A descriptor not in the map never fails.
  return watched == WatchedDescriptors().end() ? 0 : FailureOf(call, watched->second);
}

template <class Function>
Function Real(const char* name) {
  // RTLD_NEXT finds the next definition of the name after this object, the C library's own, so
  // each wrapper can pass its calls on. Each wrapper keeps the result in a function-local static.
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Ignores the kind of call, so an open of a file watched only for Read is still recorded for the
// reads that follow it.
bool WatchesPath(std::string_view path) {
  for (const Rule& rule : Rules())
    if (rule.armed && Names(path, rule.name))
      return true;
  return false;
}

} // namespace

// Takes the first unarmed slot and starts its count at zero; with all four slots armed it throws
// instead.
FailingCall::FailingCall(Call call, std::string name, int nth, int error) : slot_(-1) {
  for (std::size_t at = 0; at < Rules().size(); ++at) {
    if (Rules()[at].armed)
      continue;
    Rules()[at] = Rule{true, call, std::move(name), nth, error, 0, false};
    slot_ = static_cast<int>(at);
    return;
  }
  throw std::logic_error("too many failing calls at once");
}

// The descriptors are cleared only once no slot is armed, which keeps the ones another live
// FailingCall may still need.
FailingCall::~FailingCall() {
  Rules()[static_cast<std::size_t>(slot_)] = Rule{};
  if (!AnyArmed())
    WatchedDescriptors().clear();
}

bool FailingCall::Met() const { return Rules()[static_cast<std::size_t>(slot_)].met; }

} // namespace corvane::testing

using corvane::testing::Call;

extern "C" {

int stat(const char* path, struct stat* info) {
  static const auto real = corvane::testing::Real<int (*)(const char*, struct stat*)>("stat");
  if (const int error = corvane::testing::FailureOf(Call::Stat, path)) {
    errno = error;
    return -1;
  }
  return real(path, info);
}

int open(const char* path, int flags, ...) {
  static const auto real = corvane::testing::Real<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  // The mode argument is present only with O_CREAT or O_TMPFILE. O_TMPFILE shares bits with
  // O_DIRECTORY, so the whole mask is compared.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  if (const int error = corvane::testing::FailureOf(Call::Open, path)) {
    errno = error;
    return -1;
  }
  const int fd = real(path, flags, mode);
  if (fd >= 0 && corvane::testing::WatchesPath(path))
    corvane::testing::WatchedDescriptors().insert_or_assign(fd, path);
  return fd;
}

int close(int fd) {
  static const auto real = corvane::testing::Real<int (*)(int)>("close");
  // Erased before the real close, whatever that returns, so a number handed out again later is not
  // taken for the watched file.
  corvane::testing::WatchedDescriptors().erase(fd);
  return real(fd);
}

ssize_t read(int fd, void* buffer, size_t count) {
  static const auto real = corvane::testing::Real<ssize_t (*)(int, void*, size_t)>("read");
  if (const int error = corvane::testing::FailureOnDescriptor(Call::Read, fd)) {
    errno = error;
    return -1;
  }
  return real(fd, buffer, count);
}

ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = corvane::testing::Real<ssize_t (*)(int, const void*, size_t)>("write");
  if (const int error = corvane::testing::FailureOnDescriptor(Call::Write, fd)) {
    errno = error;
    return -1;
  }
  return real(fd, buffer, count);
}

int ftruncate(int fd, off_t length) {
  static const auto real = corvane::testing::Real<int (*)(int, off_t)>("ftruncate");
  if (const int error = corvane::testing::FailureOnDescriptor(Call::Ftruncate, fd)) {
    errno = error;
    return -1;
  }
  return real(fd, length);
}

} // extern "C"
