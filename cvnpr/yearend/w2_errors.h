// The error list of the electronic files (the W-2 file and the state wage files): one list per process,
// filled by a writer before any file is written, shown by BrowseW2Errors (titled by the file it checks) and printed by
// PrintW2Errors ("Magnetic Media Reporting Errors", grouped by the file's record).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace cvnpr {

struct W2ErrorEntry {
  std::uint32_t ERRNUM = 0;          // 1, 2, 3 ... within one run
  std::string ERRORSSN;              // 9 digits: the employee's SSN or the company's EIN
  std::string REFERENCE;             // "Contact Name [Position 396 through 422]"
  std::string USERENTRY;             // "[" + the value found, padded to the field's width + "]"
  std::string ERRORDESCRIPTION;
  std::uint32_t ERRRECORDNUMBER = 0; // the record that holds the field
  std::string RECORDINDICATORCODE;   // "RA", "RW", "E", "S" ...
  // The agency refuses the file with this error: the run stops after the list, without the
  // question whether to go on.
  bool refused = false;
};

inline constexpr const char* kW2ErrorsTitle = "W-2 Errors";

// One list per process; locked, so a writer on one thread and the list window on another never see
// half an entry.
class W2ErrorList {
 public:
  // Empties the list and its count of records tested (each writer run).
  void Free();
  // Numbers the entry (ERRNUM) and adds it.
  void Add(W2ErrorEntry e);
  long Records() const;
  bool AnyRefused() const;
  std::vector<W2ErrorEntry> Rows() const;
  // The records the writer checked and the file it was to write (the report's "Record(s) tested" and
  // "Generated From:"), and what the list is titled by (the file it lists the errors of).
  void SetRun(unsigned long recordsTested, std::string generatedFrom, std::string title = kW2ErrorsTitle);
  std::string Title() const;
  unsigned long RecordsTested() const;
  std::string GeneratedFrom() const;

 private:
  mutable std::mutex lock_;
  std::vector<W2ErrorEntry> rows_;
  unsigned long tested_ = 0;
  std::string from_;
  std::string title_ = kW2ErrorsTitle;
};
W2ErrorList& W2ErrorQueue();

}  // namespace cvnpr

// The list with Print and Close, titled as its run said ("W-2 Errors", "Oklahoma Wage File Errors");
// never changes the list.
void BrowseW2Errors();
// The list as a report, grouped by record; previewed or printed, never a PDF.
void PrintW2Errors();
