#pragma once

namespace corvane::Main {

/// Set by a click on Stop while a run reads; the reader checks it before
/// every line, and a wait for input between its slices. Cleared by each
/// run before it opens its files.
extern bool StopFlag;

} // namespace corvane::Main
