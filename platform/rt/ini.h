// INI files with the behaviour of Windows profile files.
//
// getIni returns the default when the file, the section or the key is missing. putIni creates the
// file and the section as needed, replaces an existing key in place, and keeps every other line and
// comment. Sections and keys match without regard to letter case; values are trimmed of blanks
// around them. Files are bytes (Windows-1252), written with CRLF, read with LF or CRLF.
//
// File names go through nativePath(); a name without any folder ("RIRORARO.INI") lives in the
// Windows folder (C:\Windows under the drive root), and a blank name means "WIN.INI" there, as
// profile files do. Writes take a process-wide lock and replace the file atomically (a temporary
// file renamed over it). Reads are cached per file and re-read when its modification time or size
// changes. Only regular files are read or written: a FIFO or a device at the name reads as a missing
// file and refuses writes, at once and without waiting on it (no open of it can block).
//
// putIni refuses names that would read back as something else (error 87): a section name holding
// "]" or starting with "[", a key name holding "=" or starting with "[" or ";".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string getIni(std::string_view section, std::string_view key, std::string_view def,
                   std::string_view file);
// false (and rt::setFileError) when the file cannot be written.
bool putIni(std::string_view section, std::string_view key, std::string_view value,
            std::string_view file);

// Remove one key, or a whole section with its keys; true when the file was written (or nothing to do).
bool removeIniKey(std::string_view section, std::string_view key, std::string_view file);
bool removeIniSection(std::string_view section, std::string_view file);

// Names in the file, in file order (empty when the file or section is missing).
std::vector<std::string> iniSections(std::string_view file);
std::vector<std::string> iniKeys(std::string_view section, std::string_view file);

// The native path an INI file name refers to.
std::string iniFilePath(std::string_view file);

// Forget the cached contents (tests that edit files behind the cache's back within one tick).
void clearIniCache();

}  // namespace rt
