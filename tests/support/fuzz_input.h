// What the fuzz targets share: a scratch folder for the file each input is written to,
// in memory where the system has /dev/shm so that the many small files stay off the
// disk, and the check that stops the run where a rule is broken.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace tessivar::testing {

// A fresh folder named after `prefix`, removed with its contents at the end.
class FuzzScratch {
 public:
  explicit FuzzScratch(std::string_view prefix) {
    namespace fs = std::filesystem;
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    folder = pattern;
  }
  ~FuzzScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  FuzzScratch(const FuzzScratch&) = delete;
  FuzzScratch& operator=(const FuzzScratch&) = delete;

  std::filesystem::path folder;
};

// Stops the run, naming the rule, unless `holds`.
inline void FuzzCheck(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

// Makes `path` hold exactly the fuzzer's input.
inline void WriteFuzzInput(const std::filesystem::path& path, const std::uint8_t* data,
                           std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  FuzzCheck(static_cast<bool>(out), "the input could not be written");
}

}  // namespace tessivar::testing
