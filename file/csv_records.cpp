/*
 * Splits CSV text into records, one for each call of Next. Next looks at a field's first character
 * to choose ReadQuoted or ReadPlain; both stop in front of the comma or line end, and Next then
 * steps over it and decides whether another field follows. The three share one reading place and
 * one line count.
 */
#include "file/csv_records.h"

namespace tessivar::file {

// Jumping to the end and keeping the reason both stop the reading: every later Next returns false.
bool CsvRecords::Fail(const char* why) {
  error_ = why;
  at_ = text_.size();
  return false;
}

bool CsvRecords::EndOfLine() {
  if (at_ < text_.size() && text_[at_] == '\n') {
    ++at_;
  } else if (text_.substr(at_, 2) == "\r\n") {
    at_ += 2;
  } else {
    return false;
  }
  ++line_;
  return true;
}

bool CsvRecords::ReadQuoted(std::string& field) {
  ++at_;  // the opening quote
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (c != '"') {
      if (c == '\n') ++line_;
      field += c;
      continue;
    }
    // A doubled quote stands for one, so "a""b" in quotes gives a"b.
    if (at_ < text_.size() && text_[at_] == '"') {
      field += '"';
      ++at_;
      continue;
    }
    if (at_ == text_.size() || text_[at_] == ',' || text_[at_] == '\n' ||
        text_.substr(at_, 2) == "\r\n") {
      return true;
    }
    return Fail("a quoted field is followed by more than a comma or a line end");
  }
  return Fail("a quoted field is not closed before the end of the file");
}

bool CsvRecords::ReadPlain(std::string& field) {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == ',' || c == '\n' || text_.substr(at_, 2) == "\r\n") return true;
    if (c == '"') return Fail("a quote inside a field that does not start with one");
    field += c;
    ++at_;
  }
  return true;
}

bool CsvRecords::Next(std::vector<std::string>& fields) {
  fields.clear();
  if (!error_.empty() || at_ >= text_.size()) return false;
  // Taken before the fields are read, since a quoted field can move line_ on.
  recordLine_ = line_;
  while (true) {
    std::string field;
    const bool read =
        at_ < text_.size() && text_[at_] == '"' ? ReadQuoted(field) : ReadPlain(field);
    if (!read) {
      fields.clear();
      return false;
    }
    fields.push_back(std::move(field));
    if (at_ < text_.size() && text_[at_] == ',') {
      // A comma that ends the text still starts an empty field: "a," gives two.
      ++at_;
      continue;
    }
    EndOfLine();
    return true;
  }
}

}  // namespace tessivar::file
