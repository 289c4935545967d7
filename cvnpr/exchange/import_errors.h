// The import error list: the records an import left out, shown before anything is written.
//
//   ErrQ()          the process's one error list (EQRECORD, EQDESCRIPTION); both imports empty it when a
//                   read starts and add one row per rejected record. Locked: an import on one thread
//                   and the list or its report on another never see half a row.
//   ErrQueFinish()  the answer of BrowseErrQue: 1 finish the import without the listed records, 0 undo
//   BrowseErrQue    the window "Errors Were Encountered!" (Undo, Finish, Print); never changes the list
//   PrintErrQ       the report "Payroll Timesheet Import Errors" of the list (preview, PDF, e-mail)
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace cvnpr {

inline constexpr std::size_t kErrQDescriptionSize = 50;

struct ErrQRow {
  // The number of the record in its file (the line counted from 1, blank lines skipped). Kept whole:
  // a file may hold more lines than a 16-bit number counts.
  std::uint32_t EQRECORD = 0;
  std::string EQDESCRIPTION;   // the error text, at most 50 characters
};

class ImportErrorList {
 public:
  void Free();
  // Adds a row; the text is cut to 50 characters.
  void Add(std::uint32_t record, std::string_view description);
  long Records() const;
  // A copy of the rows in the order they were added.
  std::vector<ErrQRow> Rows() const;

 private:
  mutable std::mutex lock_;
  std::vector<ErrQRow> rows_;
};

ImportErrorList& ErrQ();

// 1: the user chose Finish in BrowseErrQue; 0: Undo, or the window closed any other way.
std::uint8_t& ErrQueFinish();

void BrowseErrQue();
void PrintErrQ();

}  // namespace cvnpr
