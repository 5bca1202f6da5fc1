// A picture file as Qt's decoders read it, with every read checked: a read that fails
// or a file that ends early is remembered, so a picture read only in part is never
// taken for a whole one, and a decoder that asks for bytes beyond the end shows that
// the file was cut short.
#pragma once

#include <QIODevice>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tessivar::platform::qt {

// Reads up to `count` bytes at `offset` of the open file `fd`: the number read (0 at
// the end of the file), or -1 with errno set. Tests put faults in through it.
using ReadAt =
    std::function<std::int64_t(int fd, void* buffer, std::size_t count, std::int64_t offset)>;

// pread(2).
std::int64_t SystemReadAt(int fd, void* buffer, std::size_t count, std::int64_t offset);

// Where and why a read of the file stopped short.
struct ReadFault {
  std::int64_t at = 0;  // the first byte not read
  int error = 0;        // errno, or 0 where the file ended early
};

// Reads exactly `count` bytes at `offset` of `fd` into `data`, again after a short read
// or an interruption; nothing, or where and why it stopped. Safe from several threads.
std::optional<ReadFault> ReadFully(const ReadAt& readAt, int fd, std::int64_t offset, char* data,
                                   std::int64_t count);

// The reason a picture whose file has `size` bytes fails for `fault`, as the loader gives it.
QString DescribeReadFault(const ReadFault& fault, std::int64_t size);

// A random-access, read-only device over `fd` (not owned) whose file has `size` bytes
// (fstat's figure at opening). Open it with ReadOnly | Unbuffered, so that each read
// of the decoder arrives here as it was asked; small reads are served from a
// read-ahead block.
class CheckedFileDevice final : public QIODevice {
 public:
  CheckedFileDevice(int fd, std::int64_t size, ReadAt readAt);

  bool isSequential() const override { return false; }
  qint64 size() const override { return size_; }

  // Why a read failed or came back short, empty while every read succeeded.
  const QString& ReadFailure() const { return readFailure_; }
  // True when something asked for bytes beyond the end of the file since the last
  // ForgetEndRequests().
  bool AskedBeyondEnd() const { return askedBeyondEnd_; }
  // Format detection peeks freely; the decoder's own reads are judged from here on.
  void ForgetEndRequests() { askedBeyondEnd_ = false; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  bool ReadExactly(std::int64_t offset, char* data, std::int64_t count);
  bool FillAhead(std::int64_t offset);

  int fd_;
  std::int64_t size_;
  ReadAt readAt_;
  QString readFailure_;
  bool askedBeyondEnd_ = false;
  std::vector<char> ahead_;
  std::int64_t aheadStart_ = 0;
};

}  // namespace tessivar::platform::qt
