/*
 * Serves a decoder's reads from a descriptor by offset, through the injected read function, and
 * turns a shortfall into one lasting failure text. readData limits a request to the size given at
 * construction, then either reads straight into the caller's buffer or copies from the block that
 * FillAhead loads. Both ways go through ReadExactly, which alone sets the failure; from then on
 * readData returns -1. ReadFully and DescribeReadFault work without a device.
 */
#include "platform/qt/checked_file_device.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tessivar::platform::qt {
namespace {

// Large enough that a byte-by-byte run-length decoder costs few system calls, small
// enough to be nothing beside a picture.
constexpr std::int64_t kReadAheadBytes = std::int64_t{1} << 20;

}  // namespace

std::int64_t SystemReadAt(int fd, void* buffer, std::size_t count, std::int64_t offset) {
  return ::pread(fd, buffer, count, static_cast<off_t>(offset));
}

CheckedFileDevice::CheckedFileDevice(int fd, std::int64_t size, ReadAt readAt)
    : fd_(fd), size_(size), readAt_(std::move(readAt)) {}

qint64 CheckedFileDevice::readData(char* data, qint64 maxSize) {
  if (!readFailure_.isEmpty()) return -1;
  const std::int64_t at = pos();
  // Bytes up to the end are still served: in a file of 100 bytes, asking for 20 at position 90
  // sets the flag and yields 10.
  if (maxSize > size_ - at) askedBeyondEnd_ = true;
  const std::int64_t count = std::clamp<std::int64_t>(size_ - at, 0, maxSize);
  if (count == 0) return 0;
  if (count >= kReadAheadBytes) return ReadExactly(at, data, count) ? count : -1;
  // A request only partly inside the block reloads it from `at`. Being smaller than a full block
  // and ending within the file, the request then fits whole.
  const bool inAhead =
      at >= aheadStart_ && at + count <= aheadStart_ + static_cast<std::int64_t>(ahead_.size());
  if (!inAhead && !FillAhead(at)) return -1;
  std::memcpy(data, ahead_.data() + (at - aheadStart_), static_cast<std::size_t>(count));
  return count;
}

qint64 CheckedFileDevice::writeData(const char*, qint64) {
  return -1;
}

bool CheckedFileDevice::FillAhead(std::int64_t offset) {
  ahead_.resize(static_cast<std::size_t>(std::min(kReadAheadBytes, size_ - offset)));
  aheadStart_ = offset;
  if (ReadExactly(offset, ahead_.data(), static_cast<std::int64_t>(ahead_.size()))) return true;
  ahead_.clear();
  return false;
}

bool CheckedFileDevice::ReadExactly(std::int64_t offset, char* data, std::int64_t count) {
  const std::optional<ReadFault> fault = ReadFully(readAt_, fd_, offset, data, count);
  if (fault) readFailure_ = DescribeReadFault(*fault, size_);
  return !fault;
}

std::optional<ReadFault> ReadFully(const ReadAt& readAt, int fd, std::int64_t offset, char* data,
                                   std::int64_t count) {
  std::int64_t done = 0;
  while (done < count) {
    // After 60 of 100 bytes at offset 500, the next call asks for 40 at 560; a 0 there becomes a
    // fault at 560.
    const std::int64_t got =
        readAt(fd, data + done, static_cast<std::size_t>(count - done), offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadFault{offset + done, errno};
    if (got == 0) return ReadFault{offset + done, 0};
    done += got;
  }
  return std::nullopt;
}

QString DescribeReadFault(const ReadFault& fault, std::int64_t size) {
  if (fault.error == 0) {
    return QStringLiteral("it ended at byte %1 while it was read, though it had %2 bytes")
        .arg(fault.at)
        .arg(size);
  }
  return QStringLiteral("reading it failed at byte %1 (%2)")
      .arg(fault.at)
      .arg(QString::fromStdString(std::error_code(fault.error, std::generic_category()).message()));
}

}  // namespace tessivar::platform::qt
