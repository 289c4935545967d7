#include "cvnpr/frame/file_name_parts.h"

#include <cctype>

namespace cvnpr {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The separator to add to a folder: "\" for Windows-style paths, "/" for a path of this system (one
// with "/" and no "\"), so a native folder such as "/srv/reports" becomes "/srv/reports/".
char separatorFor(std::string_view path) {
  return path.find('/') != std::string_view::npos && path.find('\\') == std::string_view::npos ? '/' : '\\';
}

// Left-justified and without trailing blanks: the blanks around the text removed.
std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

bool hasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }


}  // namespace

std::uint16_t ChangeFlagBit(std::uint16_t flags, std::uint16_t bit, int set) {
  return set == 1 ? static_cast<std::uint16_t>(flags | bit) : static_cast<std::uint16_t>(flags & ~bit);
}

void FileNameParts::Clear() {
  Flags = 0;
  Drive.clear();
  Directory.clear();
  Name.clear();
  Ext.clear();
}

std::uint16_t FileNameParts::SplitFileName(std::string_view pathIn, int folderOnly) {
  std::string path = trimmed(pathIn);   // whole: a name cut here is written under another name
  if (folderOnly == 1 && !path.empty() && !isSeparator(path.back())) path += separatorFor(path);

  Clear();
  std::string_view rest = path;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    Drive = std::string(rest.substr(0, 2));
    rest.remove_prefix(2);
  }
  std::size_t lastSep = std::string_view::npos;
  for (std::size_t i = rest.size(); i-- > 0;) {
    if (isSeparator(rest[i])) {
      lastSep = i;
      break;
    }
  }
  std::string_view folder, file = rest;
  if (lastSep != std::string_view::npos) {
    folder = rest.substr(0, lastSep + 1);
    file = rest.substr(lastSep + 1);
  }
  std::string dir(folder);
  // "." and ".." name folders, not files.
  if (file == "." || file == "..") {
    dir += file;
    file = {};
  }
  const auto dot = file.rfind('.');
  std::string_view name = file, ext;
  if (dot != std::string_view::npos) {
    name = file.substr(0, dot);
    ext = file.substr(dot);
  }
  Directory = dir;
  Name = std::string(name);
  Ext = std::string(ext);

  Flags = 0;
  if (!Drive.empty()) Flags |= fnFlag::Drive;
  if (!Directory.empty()) Flags |= fnFlag::Directory;
  if (!Name.empty()) Flags |= fnFlag::FileName;
  if (!Ext.empty()) Flags |= fnFlag::Extension;
  if (hasWildcard(Name) || hasWildcard(Ext)) Flags |= fnFlag::Wildcards;

  if (!trimmed(Directory).empty() && !isSeparator(Directory.back()))
    Directory += separatorFor(Directory);
  return Flags;
}

std::string FileNameParts::MergeFileName() const {
  std::string out;
  if (!trimmed(Drive).empty()) {
    out += trimmed(Drive);
    if (out.back() != ':') out += ':';
  }
  if (!Directory.empty()) {
    out += Directory;
    if (!isSeparator(out.back())) out += separatorFor(Directory);
  }
  out += Name;
  if (!Ext.empty()) {
    if (Ext.front() != '.') out += '.';
    out += Ext;
  }
  return out;
}

std::uint8_t FileNameParts::HasDrive() const { return trimmed(Drive).empty() ? 0 : 1; }
std::uint8_t FileNameParts::HasDirectory() const { return trimmed(Directory).empty() ? 0 : 1; }
std::uint8_t FileNameParts::HasExt() const { return trimmed(Ext).empty() ? 0 : 1; }

std::uint8_t FileNameParts::SetDrive(std::string_view text) {
  if (!trimmed(text).empty()) {
    if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[0])) || text[1] != ':')
      return kPartRefused;
  }
  // The first two characters as passed; a blank text removes the drive.
  Drive = trimmed(text.substr(0, 2));
  Flags = ChangeFlagBit(Flags, fnFlag::Drive, Drive.empty() ? 0 : 1);
  return 0;
}

std::uint8_t FileNameParts::SetDirectory(std::string_view text) {
  const std::string dir = trimmed(text);
  if (!dir.empty()) {
    if (dir.front() != '.' && dir.front() != '\\') return kPartRefused;
    if (dir.back() != '\\') return kPartRefused;
  }
  Directory = dir;
  Flags = ChangeFlagBit(Flags, fnFlag::Directory, dir.empty() ? 0 : 1);
  return 0;
}

void FileNameParts::SetName(std::string_view text) {
  Name = trimmed(text);
  Flags = ChangeFlagBit(Flags, fnFlag::FileName, Name.empty() ? 0 : 1);
  Flags = ChangeFlagBit(Flags, fnFlag::Wildcards, hasWildcard(Name) || hasWildcard(Ext) ? 1 : 0);
}

std::uint8_t FileNameParts::SetExt(std::string_view text) {
  const std::string ext = trimmed(text);
  if (!ext.empty() && ext.front() != '.') return kPartRefused;
  Ext = ext;
  Flags = ChangeFlagBit(Flags, fnFlag::Extension, ext.empty() ? 0 : 1);
  Flags = ChangeFlagBit(Flags, fnFlag::Wildcards, hasWildcard(Name) || hasWildcard(Ext) ? 1 : 0);
  return 0;
}

}  // namespace cvnpr
