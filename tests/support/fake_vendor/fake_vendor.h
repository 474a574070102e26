/* The common part of every fake vendor library. A library built from these sources sits
 * at some path P; it logs each call as one line "Function(arguments)" in P + ".calls" and
 * takes its answers from the script P + ".script", read again at every call:
 *
 *     # comment
 *     Function result [text]
 *
 * The n-th call of a function takes the n-th line for it (the last line keeps answering);
 * a function without a line answers the default its library gives. The text (the rest of
 * the line; \xNN for any byte, \s for a blank) is what the call hands back in its output
 * buffer, when it has one. A build with -DFV_OMIT_<Function> leaves that function out.
 *
 * A queue script (the file P + ".fila" exists) counts each function's calls from the last
 * change of the script rather than from the library's load: a test that writes one script
 * per step of a long run, across several processes loading the library, has each step's
 * lines answer that step's calls. A line whose text is "!morre" ends the process (SIGKILL)
 * right after logging the call: the gateway took the call, the program never heard its
 * answer, as with a power cut inside it. A line whose text is "!semespaco" leaves the process
 * no room to grow files from that call on (RLIMIT_FSIZE), as a disk filling meanwhile. The call log is written even while the process may
 * not grow files (a lowered RLIMIT_FSIZE standing for a full disk): it is the test's record
 * of what reached the gateway, not the program's disk. */
#ifndef VX_FAKE_VENDOR_H
#define VX_FAKE_VENDOR_H

#include <stddef.h>

#define FV_EXPORT __attribute__((visibility("default")))

/* Logs the call, then answers it from the script. `out` (may be NULL) gets the text, cut to
 * out_size bytes; *out_len (may be NULL) its length. */
int fv_call(const char* function, int default_result, char* out, size_t out_size, size_t* out_len,
            const char* args_format, ...) __attribute__((format(printf, 6, 7)));

/* As fv_call, logged under `function` but answered from the script lines named `key`. */
int fv_call_as(const char* function, const char* key, int default_result, char* out, size_t out_size,
               size_t* out_len, const char* args_format, ...) __attribute__((format(printf, 7, 8)));

/* Whether the script has a line named `key`. */
int fv_has(const char* key);

/* True while the file P + suffix exists: a test holds a call with it and lets it go by
 * removing the file. */
int fv_exists(const char* suffix);

/* Bytes as upper-case hexadecimal into out (always terminated). */
const char* fv_hex(const void* data, size_t size, char* out, size_t out_size);

/* A UTF-16 text (ASCII part) as a narrow one. */
const char* fv_narrow(const unsigned short* text, char* out, size_t out_size);

#endif
