// The call protocol between procedures and the framework's return codes.
//
// Procedures take no parameters: a caller sets GLOBALREQUEST, calls, and reads GLOBALRESPONSE; a chosen
// or edited row stays in its table's record buffer. These globals are per thread, like the buffers.
#pragma once

#include <string>

extern thread_local int GLOBALREQUEST;    // fw::Request values
extern thread_local int GLOBALRESPONSE;   // fw::RequestCompleted / fw::RequestCancelled (0 = none yet)
extern thread_local int VCRREQUEST;       // navigation request handed between forms (0 = none)
extern thread_local std::string GCALCReturnField;  // the calculator's last result

namespace fw {

// Requests of a window (GLOBALREQUEST, WindowManager::Request).
inline constexpr int InsertRecord = 1, ChangeRecord = 2, DeleteRecord = 3, SelectRecord = 4, ProcessRecord = 5,
                     ViewRecord = 6;
// Responses.
inline constexpr int RequestCompleted = 1, RequestCancelled = 2;

// Levels answered by the Take... operations and the error manager.
//   Benign: go on.  Notify: the event is handled: end it (later stages do not run).
//   Fatal: end the window (or: the operation failed).  Cancel: the user cancelled.
namespace Level {
inline constexpr int Benign = 0, User = 1, Program = 2, Fatal = 3, Cancel = 4, Notify = 5;
}

// Answers of ViewManager::ValidateRecord.
namespace Record {
inline constexpr int OK = 0, OutOfRange = 1, Filtered = 2;
}

}  // namespace fw
