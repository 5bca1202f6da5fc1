// An Excel workbook (.xlsx) written with libxlsxwriter: tables taken from CSV text, each
// with its header row frozen and filtered and its figures as numeric cells shown with
// the CSV's decimals, and a sheet of notes. The bytes are made in a nameless temporary
// file, so a run stopped meanwhile leaves nothing behind.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar::workbook {

// A table from CSV text: its first record is the header. A field of a column that holds
// names or words (input, picture, error, status, the sample details) is text; any other
// field written as a decimal number ("12", "-3.140") is a number shown with as many
// decimals as it has, an empty one an empty cell, anything else text.
struct TableSheet {
  std::string name;
  std::string_view csv;
};

// A row of text cells; a heading is bold.
struct NoteRow {
  std::vector<std::string> cells;
  bool heading = false;
};

struct NoteSheet {
  std::string name;
  std::vector<NoteRow> rows;
};

// The rows a sheet holds below its header.
inline constexpr std::size_t kRowsPerSheet = 1048575;

struct Sheets {
  std::vector<TableSheet> tables;  // first, in order
  NoteSheet notes;                 // after them
  std::string title;               // the document's title
  // Where a table goes on into a sheet of its own; fewer only for tests.
  std::size_t rowsPerSheet = kRowsPerSheet;
};

// The bytes of a workbook, in a temporary file without a name, mapped for reading.
class WorkbookBytes {
 public:
  WorkbookBytes(int fd, const void* bytes, std::size_t size);
  WorkbookBytes(WorkbookBytes&& other) noexcept;
  WorkbookBytes& operator=(WorkbookBytes&&) = delete;
  WorkbookBytes(const WorkbookBytes&) = delete;
  ~WorkbookBytes();

  std::string_view View() const { return {static_cast<const char*>(bytes_), size_}; }

 private:
  int fd_ = -1;
  const void* bytes_ = nullptr;
  std::size_t size_ = 0;
};

// The workbook of `sheets`: the tables first, each going on into sheets of its own
// ("grains 2", ...) after the notes where it has more rows than a sheet holds. Nothing
// when it could not be made; `error` then says why.
std::optional<WorkbookBytes> MakeWorkbook(const Sheets& sheets, std::string& error);

}  // namespace tessivar::workbook
