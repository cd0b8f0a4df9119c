#include "stop_flag.h"

namespace corvane::Main {

bool StopFlag = false;

} // namespace corvane::Main
