// The byte layout of an analysis file, packed and unpacked by hand: little-endian on
// every host, no header, background word, chalk word, then two strings each preceded
// by its length in bytes and stored without a terminator.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "file/analysis_record.h"

namespace tessivar::file {

inline constexpr std::size_t kWordBytes = 4;
// Size of the longest well-formed file: four words and two strings of 511 bytes.
inline constexpr std::size_t kMaxRecordBytes = 4 * kWordBytes + 2 * kMaxStringBytes;

// The file's bytes for `record`, or std::nullopt when a string is longer than
// kMaxStringBytes (such a file would be refused when read back).
std::optional<std::string> EncodeAnalysisRecord(const AnalysisRecord& record);

// The record held at the start of `bytes`, or std::nullopt when a declared length is
// 512 or more or `bytes` ends before the lengths it declares. Bytes after the result
// line are ignored. Each string is cut at its first zero byte; the words are returned
// as stored.
std::optional<AnalysisRecord> DecodeAnalysisRecord(std::string_view bytes);

}  // namespace tessivar::file
