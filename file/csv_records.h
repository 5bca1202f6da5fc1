// Records of RFC 4180 text, the CSV the batch tool writes and the sample information a
// lab gives it: fields separated by commas, records ended by CRLF or LF, a field in
// double quotes holding commas, doubled quotes and line ends. Damaged text is refused
// with a reason, never guessed at.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar::file {

class CsvRecords {
 public:
  // Reads `text`, which must outlive this reader.
  explicit CsvRecords(std::string_view text) : text_(text) {}

  // The next record's fields, unquoted. False at the end of the text, and when the
  // record is damaged (Error() then says how): a quote inside a field that does not
  // start with one, anything but a comma or a line end after a closing quote, a quoted
  // field the text ends in. A last record without a line end counts; an empty line is a
  // record of one empty field.
  bool Next(std::vector<std::string>& fields);

  // Empty, or why the text is damaged.
  const std::string& Error() const { return error_; }
  // The line the last record read (or the damage) starts on, from 1.
  std::size_t Line() const { return recordLine_; }

 private:
  bool ReadQuoted(std::string& field);
  bool ReadPlain(std::string& field);
  // Moves past CRLF or LF at the reading place; false where there is none.
  bool EndOfLine();
  bool Fail(const char* why);

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::size_t recordLine_ = 0;
  std::string error_;
};

}  // namespace tessivar::file
