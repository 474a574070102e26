/*
 * Logs every call made to a fake library and answers it from a script lying beside that library.
 * fv_call and fv_call_as collect their variable arguments for fv_vcall, which writes the log line,
 * counts the call and then picks the script line for that count. One mutex keeps these steps
 * together among the threads of a process, while a file lock orders the log against other
 * processes. The define must precede the first include, since glibc declares dladdr only with it.
 */
#define _GNU_SOURCE
#include "fake_vendor.h"

#include <dlfcn.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

/* Not recursive: code that holds it, such as fv_vcall, must not call fv_has, which takes it too. */
static pthread_mutex_t fv_lock = PTHREAD_MUTEX_INITIALIZER;
/* An empty name marks a free slot. Slots fill from the front, so a search can stop at the first
   free one. */
static struct {
  char name[64];
  int calls;
} fv_counts[512];

/* Finds the path of the loaded object that contains fv_call, so each library built from this
   source gets its own log and script. */
static const char* fv_self(void) {
  Dl_info info;
  if (dladdr((void*)&fv_call, &info) && info.dli_fname) return info.dli_fname;
  return "fake_vendor";
}

/* The script's identity when it was last read in queue mode: a new one starts the counts over. */
static struct timespec fv_script_mtime;
static ino_t fv_script_ino;
static off_t fv_script_size;

/* Must run before fv_count, so that the first call after a script change is counted as call 0.
   Without the ".fila" file, or without a script, the counts stay as they are. */
static void fv_queue_reset(const char* self) {
  char path[4096];
  struct stat st;
  snprintf(path, sizeof path, "%s.fila", self);
  if (access(path, F_OK) != 0) return;
  snprintf(path, sizeof path, "%s.script", self);
  if (stat(path, &st) != 0) return;
  if (st.st_ino == fv_script_ino && st.st_size == fv_script_size && st.st_mtim.tv_sec == fv_script_mtime.tv_sec &&
      st.st_mtim.tv_nsec == fv_script_mtime.tv_nsec)
    return;
  fv_script_ino = st.st_ino;
  fv_script_size = st.st_size;
  fv_script_mtime = st.st_mtim;
  memset(fv_counts, 0, sizeof fv_counts);
}

/* Returns the count before this call: 0, then 1, then 2. With the table full, a new key gets 0 and
   so the first line. */
static int fv_count(const char* function) {
  for (size_t i = 0; i < sizeof fv_counts / sizeof fv_counts[0]; ++i) {
    if (fv_counts[i].name[0] == 0) snprintf(fv_counts[i].name, sizeof fv_counts[i].name, "%s", function);
    if (strcmp(fv_counts[i].name, function) == 0) return fv_counts[i].calls++;
  }
  return 0;
}

/* Returns the length and adds no zero, since \x00 may put a zero inside the text. "\x41\sB" gives
   the three bytes "A B". */
static size_t fv_unescape(const char* text, char* out, size_t out_size) {
  size_t n = 0;
  for (const char* p = text; *p && n < out_size; ++p) {
    char c = *p;
    if (c == '\\' && p[1] == 'x' && p[2] && p[3]) {
      char hex[3] = {p[2], p[3], 0};
      c = (char)strtol(hex, NULL, 16);
      p += 3;
    } else if (c == '\\' && p[1] == 's') {
      c = ' ';
      ++p;
    }
    out[n++] = c;
  }
  return n;
}

static int fv_vcall(const char* function, const char* key, int default_result, char* out, size_t out_size,
                    size_t* out_len, const char* args_format, va_list ap) {
  char path[4096], args[8192], line[8192];
  int result = default_result;
  size_t len = 0;
  char text[4096] = "";
  int found = 0;
  vsnprintf(args, sizeof args, args_format, ap);

  pthread_mutex_lock(&fv_lock);
  const char* self = fv_self();
  fv_queue_reset(self);
  snprintf(path, sizeof path, "%s.calls", self);
  /* The log is the test's: written whatever room the process is given for its own files. */
  struct rlimit room, full_room;
  /* Only the soft limit is raised, up to the hard one, which needs no privilege. */
  const int limited = getrlimit(RLIMIT_FSIZE, &room) == 0 && room.rlim_cur != room.rlim_max;
  if (limited) {
    full_room = room;
    full_room.rlim_cur = room.rlim_max;
    setrlimit(RLIMIT_FSIZE, &full_room);
  }
  FILE* log = fopen(path, "a");
  if (log) {
    /* The test takes the log under the same lock (and empties it rather than removing it), so
       a line is in the log it takes or in the next one, never written to a log it let go. */
    flock(fileno(log), LOCK_EX);
    fprintf(log, "%s(%s)\n", function, args);
    /* The buffered line must reach the file before the lock is released. */
    fflush(log);
    flock(fileno(log), LOCK_UN);
    fclose(log);
  }
  /* Put back before returning, so a limit of 0 set by "!semespaco" still binds the program between
     calls. */
  if (limited) setrlimit(RLIMIT_FSIZE, &room);
  const int nth = fv_count(key);
  snprintf(path, sizeof path, "%s.script", self);
  FILE* script = fopen(path, "r");
  if (script) {
    int seen = 0;
    /* Matching lines overwrite each other until one more than nth has been seen. With two lines,
       call 0 stops at the first, call 1 ends on the second, and call 5 also ends on the second. */
    while (fgets(line, sizeof line, script)) {
      line[strcspn(line, "\r\n")] = 0;
      char name[128];
      int value, used = 0;
      if (line[0] == '#' || sscanf(line, "%127s %d%n", name, &value, &used) < 2) continue;
      if (strcmp(name, key) != 0 || seen > nth) continue;
      ++seen;
      found = 1;
      result = value;
      const char* rest = line + used;
      /* Only one blank is dropped, so further leading blanks belong to the text. */
      if (*rest == ' ') ++rest;
      snprintf(text, sizeof text, "%s", rest);
    }
    fclose(script);
  }
  pthread_mutex_unlock(&fv_lock);
  if (found && strcmp(text, "!morre") == 0) kill(getpid(), SIGKILL);
  if (found && strcmp(text, "!semespaco") == 0) {
    /* The hard limit stays, which lets later calls raise the soft one for the log. */
    struct rlimit none;
    if (getrlimit(RLIMIT_FSIZE, &none) == 0) {
      none.rlim_cur = 0;
      setrlimit(RLIMIT_FSIZE, &none);
    }
    text[0] = 0;
  }
  if (found && out) len = fv_unescape(text, out, out_size);
  if (out_len) *out_len = len;
  return result;
}

int fv_call(const char* function, int default_result, char* out, size_t out_size, size_t* out_len,
            const char* args_format, ...) {
  va_list ap;
  va_start(ap, args_format);
  const int r = fv_vcall(function, function, default_result, out, out_size, out_len, args_format, ap);
  va_end(ap);
  return r;
}

/* Counting also goes by key, so calls logged under different names can share one sequence of
   lines. */
int fv_call_as(const char* function, const char* key, int default_result, char* out, size_t out_size,
               size_t* out_len, const char* args_format, ...) {
  va_list ap;
  va_start(ap, args_format);
  const int r = fv_vcall(function, key, default_result, out, out_size, out_len, args_format, ap);
  va_end(ap);
  return r;
}

int fv_has(const char* key) {
  char path[4096], line[8192], name[128];
  int value, has = 0;
  pthread_mutex_lock(&fv_lock);
  snprintf(path, sizeof path, "%s.script", fv_self());
  FILE* script = fopen(path, "r");
  if (script) {
    while (!has && fgets(line, sizeof line, script))
      has = line[0] != '#' && sscanf(line, "%127s %d", name, &value) == 2 && strcmp(name, key) == 0;
    fclose(script);
  }
  pthread_mutex_unlock(&fv_lock);
  return has;
}

int fv_exists(const char* suffix) {
  char path[4096];
  snprintf(path, sizeof path, "%s%s", fv_self(), suffix);
  return access(path, F_OK) == 0;
}

const char* fv_hex(const void* data, size_t size, char* out, size_t out_size) {
  const unsigned char* b = (const unsigned char*)data;
  size_t n = 0;
  out[0] = 0;
  /* Each step needs two digits and the zero: an out_size of 5 takes two bytes, and the rest are
     left out. */
  for (size_t i = 0; i < size && n + 3 <= out_size; ++i) n += (size_t)snprintf(out + n, out_size - n, "%02X", b[i]);
  return out;
}

const char* fv_narrow(const unsigned short* text, char* out, size_t out_size) {
  size_t n = 0;
  for (; text && text[n] && n + 1 < out_size; ++n) out[n] = (char)(text[n] < 128 ? text[n] : '?');
  out[n] = 0;
  return out;
}
