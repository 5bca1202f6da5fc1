/*
 * Writes CSV tables and a sheet of notes as one xlsx file and hands back its bytes as a read-only
 * mapping. MakeWorkbook opens a nameless scratch file, lets libxlsxwriter write to it by its /proc
 * name and maps it once Book::Close has put the file together. WriteSheets creates the sheets in
 * order, then feeds each table's records to its TableWriter, which picks number or text for each
 * cell and goes on into a further sheet when one is full. In the library's constant-memory mode a
 * finished row cannot be changed, so rows must be written from top to bottom.
 */
#include "workbook/xlsx_sheets.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "file/csv_records.h"
#include "file/sample_details.h"
#include "file/utf8_text.h"

namespace tessivar::workbook {
namespace {

// An Excel sheet has 1,048,576 rows and the header takes one; the build stops if the two constants
// drift apart.
static_assert(kRowsPerSheet == LXW_ROW_MAX - 1);
// Column widths in characters, from the header and the first rows.
constexpr std::size_t kRowsMeasured = 1000;
constexpr double kNarrowest = 8;
constexpr double kWidest = 60;

// Columns whose cells stay text even when they look like numbers: "007" would otherwise become the
// number 7.
bool IsTextColumn(std::string_view name) {
  constexpr std::array<std::string_view, 4> kWords = {"input", "picture", "error", "status"};
  if (std::find(kWords.begin(), kWords.end(), name) != kWords.end()) return true;
  // Taken from the list of details itself, so a detail added there is kept as text here too.
  return std::any_of(file::kSampleDetailFields.begin(), file::kSampleDetailFields.end(),
                     [&](const file::SampleDetailField& f) { return f.name == name; });
}

// The decimals of a number written as the CSV writes them ("-12", "8.580"); -1 for any
// other text.
int DecimalsOf(std::string_view field) {
  // For "-8.580", `at` is 1, the point is found at 2, `whole` is 1 and the result is 6 - 2 - 1 =
  // 3.
  std::size_t at = field.starts_with('-') ? 1 : 0;
  const std::size_t digits = field.find_first_not_of("0123456789", at);
  const std::size_t whole = (digits == std::string_view::npos ? field.size() : digits) - at;
  // At least one digit must come first, so "-", ".5" and the empty text are not numbers.
  if (whole == 0) return -1;
  if (digits == std::string_view::npos) return 0;
  // "1." and "1e5" end here and stay text.
  if (field[digits] != '.' || digits + 1 == field.size()) return -1;
  if (field.find_first_not_of("0123456789", digits + 1) != std::string_view::npos) return -1;
  return static_cast<int>(field.size() - digits - 1);
}

// A width in characters: a Chinese character takes two.
double WidthOf(std::string_view text) {
  double width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      width += 1;
    } else if (byte >= 0xE0) {
      // A lead byte from 0xE0 on starts a character of three or four bytes. Continuation bytes,
      // 0x80 to 0xBF, match no branch and add nothing, so "A垩" is 1 + 2 = 3.
      width += 2;
    } else if (byte >= 0xC0) {
      width += 1;
    }
  }
  return width;
}

// A nameless temporary file and a name libxlsxwriter can open it by.
struct Scratch {
  // -1 means the file could not be opened. Scratch closes nothing itself: MakeWorkbook closes the
  // descriptor on failure or passes it to WorkbookBytes.
  int fd = -1;
  std::string name;
};

Scratch OpenScratch() {
  const char* folder = std::getenv("TMPDIR");
  const std::string base = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  Scratch scratch;
  // O_TMPFILE makes a file without a directory entry, which vanishes with its last descriptor, so
  // no path has to clean up. It must be readable as well, for the mapping later.
  scratch.fd = ::open(base.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // The file has no name of its own; the process's view of its descriptor is one.
  if (scratch.fd >= 0) scratch.name = "/proc/self/fd/" + std::to_string(scratch.fd);
  return scratch;
}

// Owns the libxlsxwriter workbook. Sheets and formats belong to that workbook, so their pointers
// are dead after Close.
class Book {
 public:
  explicit Book(const std::string& path) {
    lxw_workbook_options options{};
    // Rows go to temporary files as they are written, so a sheet of a million rows
    // takes little memory.
    options.constant_memory = LXW_TRUE;
    book_ = workbook_new_opt(path.c_str(), &options);
    // The formats stay null here; callers must ask Opened before using anything else.
    if (book_ == nullptr) return;
    heading_ = workbook_add_format(book_);
    format_set_bold(heading_);
    format_set_bottom(heading_, LXW_BORDER_THIN);
    wrapped_ = workbook_add_format(book_);
    format_set_text_wrap(wrapped_);
    format_set_align(wrapped_, LXW_ALIGN_VERTICAL_TOP);
  }
  ~Book() {
    // Finds the workbook still open only when Close was not reached, as after an exception; the
    // result is then dropped.
    if (book_ != nullptr) workbook_close(book_);
  }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  bool Opened() const { return book_ != nullptr; }
  lxw_worksheet* Sheet(const std::string& name) {
    return workbook_add_worksheet(book_, name.c_str());
  }
  lxw_format* Heading() const { return heading_; }
  lxw_format* Wrapped() const { return wrapped_; }

  // "0", "0.0", "0.000", ...: the CSV's decimals.
  lxw_format* Number(int decimals) {
    // The map's first lookup inserts null, so each count of decimals gets one format, shared by
    // all its cells.
    lxw_format*& format = numbers_[decimals];
    if (format == nullptr) {
      format = workbook_add_format(book_);
      // Three decimals give "0.000", so 8.580 keeps its last zero on the sheet.
      const std::string pattern = decimals == 0
                                      ? std::string("0")
                                      : "0." + std::string(static_cast<std::size_t>(decimals), '0');
      format_set_num_format(format, pattern.c_str());
    }
    return format;
  }

  void Title(const std::string& title) {
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(title.c_str());
    workbook_set_properties(book_, &properties);
  }

  lxw_error Close() {
    // The xlsx file is put together only now, so errors in writing it show up here.
    const lxw_error result = workbook_close(book_);
    // workbook_close frees the workbook even when it fails; null keeps the destructor from closing
    // it again.
    book_ = nullptr;
    return result;
  }

 private:
  lxw_workbook* book_ = nullptr;
  lxw_format* heading_ = nullptr;
  lxw_format* wrapped_ = nullptr;
  std::map<int, lxw_format*> numbers_;
};

bool WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& field,
               bool text, Book& book) {
  // An empty field leaves the cell blank rather than holding an empty string.
  if (field.empty()) return true;
  const int decimals = text ? -1 : DecimalsOf(field);
  if (decimals >= 0) {
    return worksheet_write_number(sheet, row, column, std::strtod(field.c_str(), nullptr),
                                  book.Number(decimals)) == LXW_NO_ERROR;
  }
  // The library refuses strings over Excel's 32,767 characters, which makes the whole export fail.
  return worksheet_write_string(sheet, row, column, file::Utf8WithBytesEscaped(field).c_str(),
                                nullptr) == LXW_NO_ERROR;
}

// A table's sheets: the header on each, frozen and filtered over the rows below it.
class TableWriter {
 public:
  // `rowsPerSheet` counts records without the header; a caller may ask for fewer than a sheet
  // holds but not for more.
  TableWriter(Book& book, std::string name, std::vector<std::string> header,
              std::size_t rowsPerSheet)
      : book_(book),
        name_(std::move(name)),
        header_(std::move(header)),
        widths_(header_.size(), kNarrowest),
        rowsPerSheet_(static_cast<lxw_row_t>(std::min(rowsPerSheet, kRowsPerSheet))) {
    for (std::size_t c = 0; c < header_.size(); ++c) {
      text_.push_back(IsTextColumn(header_[c]));
      Measure(c, header_[c]);
    }
  }

  // The first sheet, made at once so the sheets stand in their order.
  bool Start() { return Begin(name_); }

  bool Add(const std::vector<std::string>& fields) {
    // Finish must come before Begin, which replaces `sheet_` and resets `row_`. `part_` starts at
    // 1, so the sheet after "samples" is "samples 2".
    if (row_ == rowsPerSheet_ && !(Finish() && Begin(name_ + ' ' + std::to_string(++part_)))) {
      return false;
    }
    ++row_;
    // Counts over all of the table's sheets, so sheets begun after the first 1000 records share
    // the same widths.
    if (measured_++ < kRowsMeasured) {
      for (std::size_t c = 0; c < fields.size() && c < widths_.size(); ++c) Measure(c, fields[c]);
    }
    for (std::size_t c = 0; c < fields.size(); ++c) {
      // Fields beyond the header have no column name to judge by and go in as text.
      const bool text = c >= text_.size() || text_[c];
      if (!WriteCell(sheet_, row_, static_cast<lxw_col_t>(c), fields[c], text, book_)) return false;
    }
    return true;
  }

  bool Finish() {
    // Without columns, size() - 1 would wrap round to a huge number.
    if (header_.empty()) return true;
    const auto last = static_cast<lxw_col_t>(header_.size() - 1);
    worksheet_freeze_panes(sheet_, 1, 0);
    // The filter reaches down to `row_`, the last row written, so this must wait until the sheet's
    // records are in.
    if (worksheet_autofilter(sheet_, 0, 0, row_, last) != LXW_NO_ERROR) return false;
    for (std::size_t c = 0; c < widths_.size(); ++c) {
      const auto column = static_cast<lxw_col_t>(c);
      worksheet_set_column(sheet_, column, column, widths_[c], nullptr);
    }
    return true;
  }

 private:
  bool Begin(const std::string& name) {
    sheet_ = book_.Sheet(name);
    if (sheet_ == nullptr) return false;
    // Row 0 is the header; Add raises `row_` before it writes, so records begin at row 1.
    row_ = 0;
    for (std::size_t c = 0; c < header_.size(); ++c) {
      if (worksheet_write_string(sheet_, 0, static_cast<lxw_col_t>(c),
                                 file::Utf8WithBytesEscaped(header_[c]).c_str(),
                                 book_.Heading()) != LXW_NO_ERROR) {
        return false;
      }
    }
    return true;
  }
  void Measure(std::size_t column, std::string_view text) {
    // The lower bound is the width so far, so a column only grows, up to 60: at 8, a text of 10
    // makes it 12 and a later one of 5 changes nothing.
    widths_[column] = std::clamp(WidthOf(text) + 2, widths_[column], kWidest);
  }

  Book& book_;
  std::string name_;
  // Must stay declared before `widths_`, whose initializer reads this member's size after the
  // constructor's argument was moved into it.
  std::vector<std::string> header_;
  std::vector<bool> text_;
  std::vector<double> widths_;
  lxw_worksheet* sheet_ = nullptr;
  lxw_row_t rowsPerSheet_;
  lxw_row_t row_ = 0;
  int part_ = 1;
  std::size_t measured_ = 0;
};

bool WriteNotes(Book& book, lxw_worksheet* sheet, const NoteSheet& notes) {
  worksheet_set_column(sheet, 0, 0, 28, nullptr);
  worksheet_set_column(sheet, 1, 1, 24, nullptr);
  worksheet_set_column(sheet, 2, 2, 90, book.Wrapped());
  for (std::size_t r = 0; r < notes.rows.size(); ++r) {
    const NoteRow& row = notes.rows[r];
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      // Skipped cells keep their place, so a row can start in the third column.
      if (row.cells[c].empty()) continue;
      if (worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                 file::Utf8WithBytesEscaped(row.cells[c]).c_str(),
                                 row.heading ? book.Heading() : book.Wrapped()) != LXW_NO_ERROR) {
        return false;
      }
    }
  }
  return true;
}

// Every table's records into its sheets; the notes' sheet is made after the tables'
// first sheets, so it stands before any sheet a table goes on into.
bool WriteSheets(Book& book, const Sheets& sheets, std::string& error) {
  std::vector<std::unique_ptr<TableWriter>> tables;
  std::vector<file::CsvRecords> readers;
  std::vector<std::string> header;
  for (const TableSheet& table : sheets.tables) {
    readers.emplace_back(table.csv);
    // Taking the header here leaves the reader at the first record for the loop below.
    readers.back().Next(header);
    tables.push_back(std::make_unique<TableWriter>(book, table.name, header, sheets.rowsPerSheet));
    if (!tables.back()->Start()) return false;
  }
  lxw_worksheet* notes = book.Sheet(sheets.notes.name);
  if (notes == nullptr || !WriteNotes(book, notes, sheets.notes)) return false;
  std::vector<std::string> fields;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    while (readers[t].Next(fields)) {
      if (!tables[t]->Add(fields)) return false;
    }
    // Next ends the loop at damage as well as at the end of the table; only Error tells them
    // apart.
    if (!readers[t].Error().empty()) {
      error = "the " + sheets.tables[t].name + " table is damaged: " + readers[t].Error();
      return false;
    }
    if (!tables[t]->Finish()) return false;
  }
  return true;
}

}  // namespace

// Takes over both the descriptor and the mapping; the destructor releases them.
WorkbookBytes::WorkbookBytes(int fd, const void* bytes, std::size_t size)
    : fd_(fd), bytes_(bytes), size_(size) {}

// The source is left with -1 and null, so its destructor releases nothing.
WorkbookBytes::WorkbookBytes(WorkbookBytes&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      bytes_(std::exchange(other.bytes_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

WorkbookBytes::~WorkbookBytes() {
  if (bytes_ != nullptr) ::munmap(const_cast<void*>(bytes_), size_);
  if (fd_ >= 0) ::close(fd_);
}

std::optional<WorkbookBytes> MakeWorkbook(const Sheets& sheets, std::string& error) {
  Scratch scratch = OpenScratch();
  if (scratch.fd < 0) {
    error = "no temporary file for it";
    return std::nullopt;
  }
  lxw_error closed = LXW_NO_ERROR;
  bool written = false;
  {
    Book book(scratch.name);
    if (book.Opened()) {
      book.Title(sheets.title);
      written = WriteSheets(book, sheets, error);
      // Closed even when writing failed, since this also frees the library's memory.
      closed = book.Close();
    }
  }
  struct stat info {};
  // The size is read only after Close, which fills the file. A message from WriteSheets is kept,
  // and a general one fills in when there is none.
  if (!written || closed != LXW_NO_ERROR || ::fstat(scratch.fd, &info) != 0 || info.st_size <= 0) {
    if (error.empty())
      error = closed != LXW_NO_ERROR ? lxw_strerror(closed) : "it could not be made";
    ::close(scratch.fd);
    return std::nullopt;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, scratch.fd, 0);
  // mmap reports failure as MAP_FAILED, not as null.
  if (bytes == MAP_FAILED) {
    error = "it could not be read back";
    ::close(scratch.fd);
    return std::nullopt;
  }
  // From here the result owns descriptor and mapping, so `scratch.fd` must not be closed on this
  // path.
  return WorkbookBytes(scratch.fd, bytes, size);
}

}  // namespace tessivar::workbook
