// Rows of a file the batch tool writes at the end of its run (the grain CSV, the
// workbook), kept meanwhile in a temporary file without a name: a run that is stopped
// leaves nothing behind, and the earlier file stays as it was until the run replaces it.
#pragma once

#include <string>
#include <string_view>

namespace tessivar::measure {

class RowSpool {
 public:
  // In the folder of `target` (bytes) where its file system allows (the rows can be
  // large, and that folder has room for the file anyway), else where the system keeps
  // temporary files.
  explicit RowSpool(const std::string& target);
  ~RowSpool();
  RowSpool(const RowSpool&) = delete;
  RowSpool& operator=(const RowSpool&) = delete;

  bool Opened() const { return fd_ >= 0; }
  // False once an append has not been written whole.
  bool Written() const { return written_; }

  void Append(std::string_view bytes);

  // The rows so far, mapped for reading while this lives.
  class Rows {
   public:
    Rows(const void* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();
    bool Mapped() const { return bytes_ != nullptr; }
    std::string_view View() const { return {static_cast<const char*>(bytes_), size_}; }

   private:
    const void* bytes_;
    std::size_t size_;
  };
  // Not mapped when nothing was written whole or the rows cannot be mapped.
  Rows Map() const;

 private:
  int fd_ = -1;
  bool written_ = true;
};

}  // namespace tessivar::measure
