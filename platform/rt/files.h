// Paths and small file services.
//
// Names coming from the application are often Windows paths. nativePath() is the one place that
// maps them: "\" becomes "/", a drive letter "C:\..." becomes a folder under the drive root
// (<root>/drive_c/...), ".\x" and plain relative names stay relative to the current folder.
// The drive root defaults to "$HOME/.cvnpr" (so C:\ is $HOME/.cvnpr/drive_c); the environment
// variable CVN_DRIVE_ROOT or setDriveRoot() changes it. Drive letters are folded to lower case.
//
// Linux names are case-sensitive, Windows names are not: for a path written the Windows way (with
// "\" or a drive letter) that does not exist as written, nativePath() looks for each missing part
// without regard to letter case and uses the name found on disk ("CVSetup.INI" finds "CVSetup.ini").
// Path bytes are passed through unchanged (no code page conversion).
//
// Failures set rt::setFileError (error 90, with the system's code and text) and return false / "".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string nativePath(std::string_view windowsOrPosixPath);

void setDriveRoot(std::string_view folder);   // "" returns to the default
std::string driveRoot();

bool fileExists(std::string_view path);       // a file or a folder
bool isFolder(std::string_view path);
bool removeFile(std::string_view path);       // false when missing or not removable
int removeMatching(std::string_view pattern); // "folder\Voucher*.pdf": removes matching files, returns the count
bool copyFile(std::string_view from, std::string_view to);     // replaces an existing target
bool renameFile(std::string_view from, std::string_view to);   // moves across folders too; replaces
bool makeFolder(std::string_view path);       // with its parents (made 0700); true when it exists afterwards
bool createEmptyFile(std::string_view path);  // creates or truncates
long long fileSize(std::string_view path);    // -1 when missing

std::string tempFolder();                     // the system's temporary folder, ending in "/"
// A new unique file name in folder (default: the process's private folder, safefiles.h) starting
// with prefix, ending in ext (".tmp" when empty); the file is created exclusively and empty (mode
// 0600) so the name stays reserved. "" on failure.
std::string tempFileName(std::string_view prefix, std::string_view folder = {},
                         std::string_view ext = {});

std::string currentFolder();                  // absolute, without a trailing "/"
bool setCurrentFolder(std::string_view path);

// GETFILEDATE / GETFILETIME: the local modification date (day count) and time (clock value) of a
// file; 0 when it is missing.
long fileDate(std::string_view path);
long fileTime(std::string_view path);

// A directory listing by pattern ("*" and "?" in the last part, letter case ignored).
struct DirEntry {
  std::string name;       // the name alone
  bool folder = false;
  long long size = 0;
  long date = 0, time = 0;   // modification date and time, local
};
std::vector<DirEntry> listFolder(std::string_view pattern);
bool wildcardMatch(std::string_view pattern, std::string_view name);   // letter case ignored

// The one join of a folder and a name, in a string of any length: the folder (trailing blanks
// removed), "/" and the name. A folder ending in "/" or "\" gets no second separator, a blank folder
// gives the name alone; the name's own "\" are left for nativePath. Every path the program builds
// from a folder and a name is built here.
std::string joinPath(std::string_view folder, std::string_view name);

// Splitting at the last "\" or "/": folder part (without the separator) and name part.
std::string folderOf(std::string_view path);
std::string nameOf(std::string_view path);
std::string extensionOf(std::string_view path);       // ".pdf" or ""
std::string replaceExtension(std::string_view path, std::string_view ext);   // ext with its "."

// Whole-file helpers (bytes). writeFileAtomic writes a temporary file beside the target and renames
// it over the target, so a crash never leaves half a file; the target keeps its mode, a new one is
// its owner's only (0600), whatever the umask. readFile reads regular files only: a FIFO,
// a device or a folder is refused at once rather than waited on.
bool readFile(std::string_view path, std::string& out);
bool writeFileAtomic(std::string_view path, std::string_view data);

}  // namespace rt
