#pragma once
// The static answers: made once, before the server listens, and written from there, since
// allocating may be what failed. Any part may write them, the session, the listener refusing
// a connection it has no memory for, and the stop alike.
#include <string>

namespace vx::platform::http {

// The answer to a call that found no memory.
const std::string& OutOfMemoryAnswer();
// The answer to a call refused because the service is stopping: it was not run, and the POS
// may send it again.
const std::string& StoppingAnswer();

}  // namespace vx::platform::http
