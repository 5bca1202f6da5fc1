// The whole-process baseline of the batch tool's benchmark: a process that reads one
// file from the page cache into memory of its own and ends, as fast as a process can:
// the buffer in 2 MiB pages, the file read at once into its start.
//   tessivar_read_once FILE
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat file {};
  if (fd < 0 || ::fstat(fd, &file) != 0) return 1;
  const auto size = static_cast<std::size_t>(file.st_size);
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  void* mapped =
      ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return 1;
  const auto start = (reinterpret_cast<std::uintptr_t>(mapped) + kHugePage - 1) & ~(kHugePage - 1);
  auto* buffer = reinterpret_cast<char*>(start);
  ::madvise(buffer, size, MADV_HUGEPAGE);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, buffer + done, size - done, static_cast<off_t>(done));
    if (got <= 0) return 1;
    done += static_cast<std::size_t>(got);
  }
  // Read back, so that the read cannot be left out.
  const volatile char middle = buffer[size / 2];
  static_cast<void>(middle);
  return 0;
}
