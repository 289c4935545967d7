// Files other users must neither read nor plant: temporary files and the payroll data the program
// writes out (companies, exports, PDFs).
//
// Temporary files live in the process's private folder: made on first use inside the system's
// temporary folder with an unguessable name and mode 0700, so nobody else can list it, read from it
// or put a link into it; it is removed with what it still holds when the process ends normally.
// Every temporary file and folder is created exclusively (an existing name, a symbolic link
// included, is never opened) under an unguessable name, files with mode 0600.
//
// Output files of payroll data are readable by their owner only (0600), whatever the umask.
//
// Failures set rt::setFileError and answer -1 / "" / false.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The private folder, ending in "/"; "" when it cannot be made.
std::string privateTempFolder();

// A new file named prefix + random characters + ext (".tmp" when blank) in folder (default: the
// private folder), created exclusively with mode 0600. Answers the open descriptor (the caller
// closes it) and the name in path; -1 on failure.
int createTempFile(std::string& path, std::string_view prefix, std::string_view ext = {},
                   std::string_view folder = {});

// A new folder prefix + random characters in folder (default: the private folder), mode 0700.
// Answers its name without a trailing "/", "" on failure.
std::string makeTempFolder(std::string_view prefix, std::string_view folder = {});

// Creates path as a new empty file with mode 0600, never following a symbolic link; false when the
// name exists already (whatever it is; errno is then EEXIST) or cannot be made. Native paths.
bool createOwnerOnlyFile(const std::string& path);

// Writes data as the whole of path, readable by its owner only (0600): through a new temporary file
// beside it that replaces path by a rename, so a link at path is replaced, never followed, and a
// crash never leaves half a file. Native paths.
bool writeOwnerOnlyFile(const std::string& path, std::string_view data);

// Writes data as a new file path, readable by its owner only (0600), the same way but never over
// anything: false when the name exists already (a file, a folder or a link; errno is then EEXIST), and
// path is left as it was. Native paths.
bool writeNewOwnerOnlyFile(const std::string& path, std::string_view data);

// Copies from to to the same way: a new file beside to, mode 0600, renamed over it. Native paths.
bool copyOwnerOnlyFile(const std::string& from, const std::string& to);

// Makes folder (with its parents) unless it exists, mode 0700 for what is made, and checks that it
// is a real folder (not a link) owned by this user. False with the reason in why otherwise.
bool ensureOwnFolder(const std::string& folder, std::string& why);

// Makes folder and its missing parents, each made with mode 0700 (folders that exist are left as they
// are: a folder the user chose keeps its own mode). True when it is a folder afterwards; a failure
// sets rt::setFileError with the system's reason. For the folders payroll files are written into
// (backups, paycheck PDFs, exports). Native paths.
bool makeOwnerOnlyFolder(const std::string& folder);

// Creates path as a new, empty owner-only file (0600) to be filled by a writer that would otherwise
// create it with the umask's mode (a SQLite database, a PDF writer): an existing file at path is
// removed first unless it is a folder. The writer then opens the file that exists. Native paths.
bool prepareOwnerOnlyFile(const std::string& path);

// Bytes moved out of memory for the length of a piece of work: an unnamed file in the private folder
// (removed from it as soon as it is made, so nothing of it outlives the program however it ends).
// `append` answers where the bytes went (-1 when the file cannot be made or written: the error is
// set, the file is as it was); `read` fills `out` with `size` bytes from `at`. Not shared between
// threads.
class ScratchFile {
 public:
  ScratchFile() = default;
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  long long append(std::string_view bytes);
  bool read(long long at, std::size_t size, char* out) const;
  long long size() const { return end_; }
  void clear();  // empties the file (kept open for the next piece of work)

 private:
  int fd_ = -1;
  long long end_ = 0;
};

}  // namespace rt
