#pragma once
// OpenSSL tells of an allocation of its own that failed only where the routine that met it
// queues the code for it; others go on and report what they then could not do: the decoders
// reading a PFX, finding no room for their context, report the file's algorithm unsupported,
// and a parse that lost its certificate that way reports none. A verdict read from the queue
// alone would then call a good certificate bad because memory ran short beside it. So every
// allocation OpenSSL makes goes through functions of ours, installed before its first one, that
// remember on the thread that one failed.
#include <cstddef>

namespace vx::platform {

// Whether OpenSSL's allocations go through ours (installed as the process starts; false where
// something had allocated through OpenSSL before).
bool OpenSSLMemoryInstalled();

// Whether an allocation of OpenSSL failed on this thread since the last Forget....
bool OpenSSLAllocationFailed();
void ForgetOpenSSLAllocationFailure();

// For tests: counted from now on this thread, the pNth allocation of OpenSSL is refused as
// though memory had run out (0: none is). Answers how many OpenSSL made on this thread since
// the last call.
size_t RefuseOpenSSLAllocationForTesting(size_t pNth);

}  // namespace vx::platform
