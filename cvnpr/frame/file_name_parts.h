// File-name parts: a Windows-style path split into drive, folder, name and extension, each part
// tested and replaced on its own, and joined again. The PDF output uses it to complete a file name
// with a default folder and the extension ".pdf". Only text is handled here; no file is touched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cvnpr {

// The bits of FileNameParts::Flags: which parts are present.
namespace fnFlag {
inline constexpr std::uint16_t Wildcards = 1;  // the name or extension holds "*" or "?"
inline constexpr std::uint16_t Extension = 2;
inline constexpr std::uint16_t FileName = 4;
inline constexpr std::uint16_t Directory = 8;
inline constexpr std::uint16_t Drive = 16;
}  // namespace fnFlag

// The answer of a setter that refuses a malformed part (the part and the flags stay as they were).
inline constexpr std::uint8_t kPartRefused = 255;

// flags with bit set (set = 1) or cleared (any other value).
std::uint16_t ChangeFlagBit(std::uint16_t flags, std::uint16_t bit, int set);

class FileNameParts {
public:
  // Parts and the joined path are of any length: nothing here is cut (a cut name is another file).
  std::uint16_t Flags = 0;
  std::string Drive;      // "C:", empty when none
  std::string Directory;  // ending in "\" when not empty
  std::string Name;       // without extension
  std::string Ext;        // with its leading ".", empty when none

  void Clear();
  // Splits path (left-justified, trailing blanks removed). With folderOnly 1 a path that does not end
  // in "\" is taken as a folder as a whole. Answers Flags.
  std::uint16_t SplitFileName(std::string_view path, int folderOnly);
  // Drive, folder, name and extension joined, whole.
  std::string MergeFileName() const;

  std::uint8_t HasDrive() const;
  std::uint8_t HasDirectory() const;
  std::uint8_t HasExt() const;
  std::string GetDrive() const { return Drive; }
  std::string GetDirectory() const { return Directory; }
  std::string GetName() const { return Name; }

  // A letter and ":" ("d:"), or blank to remove the drive. 0 accepted, 255 refused.
  std::uint8_t SetDrive(std::string_view text);
  // Blank, or beginning with "." or "\" and ending with "\" (".\", "..\data\", "\reports\").
  std::uint8_t SetDirectory(std::string_view text);
  void SetName(std::string_view text);
  // Blank, or beginning with ".".
  std::uint8_t SetExt(std::string_view text);
};

}  // namespace cvnpr
