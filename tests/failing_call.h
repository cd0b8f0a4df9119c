#pragma once

#include <string>

namespace corvane::testing {

/// The system calls a test can make fail.
enum class Call { Stat, Open, Read, Write, Ftruncate };

/// While it lasts, the `nth` call (counted from 1) of `call` on the file
/// named `name`, in any folder, fails with `error`, as a failing disk or a
/// refusing file system would make it; every other call goes through. A
/// Read, Write or Ftruncate is on a descriptor that an open of that file
/// gave. Only the test program that links this in has its calls watched.
class FailingCall {
public:
  FailingCall(Call call, std::string name, int nth, int error);
  ~FailingCall();
  FailingCall(const FailingCall&) = delete;
  FailingCall& operator=(const FailingCall&) = delete;

  /// Whether the call has failed yet.
  bool Met() const;

private:
  int slot_;
};

} // namespace corvane::testing
