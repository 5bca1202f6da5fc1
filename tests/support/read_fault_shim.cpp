// A preloaded library that makes reads of one file fail with EIO from a given byte on,
// as a failing disk would: TESSIVAR_FAULT_NAME names the file (the end of its path),
// TESSIVAR_FAULT_AFTER the first byte that cannot be read. Every other read goes to
// the system unchanged.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using PreadFunction = ssize_t (*)(int, void*, size_t, off_t);
using ReadFunction = ssize_t (*)(int, void*, size_t);

PreadFunction RealPread() {
  static const auto real = reinterpret_cast<PreadFunction>(::dlsym(RTLD_NEXT, "pread64"));
  return real;
}

ReadFunction RealRead() {
  static const auto real = reinterpret_cast<ReadFunction>(::dlsym(RTLD_NEXT, "read"));
  return real;
}

bool IsFaultyFile(int fd) {
  const char* name = std::getenv("TESSIVAR_FAULT_NAME");
  if (name == nullptr || *name == '\0') return false;
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  char target[4096];
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  if (length <= 0) return false;
  return std::string_view(target, static_cast<std::size_t>(length)).ends_with(name);
}

// Cuts `count` at the faulty byte; false when the read starts at or beyond it.
bool Limit(off_t offset, size_t& count) {
  const char* after = std::getenv("TESSIVAR_FAULT_AFTER");
  const off_t limit = after != nullptr ? std::strtoll(after, nullptr, 10) : 0;
  if (offset >= limit) {
    errno = EIO;
    return false;
  }
  if (static_cast<off_t>(count) > limit - offset) count = static_cast<size_t>(limit - offset);
  return true;
}

ssize_t FaultyPread(int fd, void* buffer, size_t count, off_t offset) {
  if (IsFaultyFile(fd) && !Limit(offset, count)) return -1;
  return RealPread()(fd, buffer, count, offset);
}

}  // namespace

// Tells a program that the shim is loaded.
extern "C" const int kTessivarReadFaultShim = 1;

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  return FaultyPread(fd, buffer, count, offset);
}

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  if (IsFaultyFile(fd) && !Limit(::lseek(fd, 0, SEEK_CUR), count)) return -1;
  return RealRead()(fd, buffer, count);
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
  return FaultyPread(fd, buffer, count, offset);
}
