// Names of files and folders kept in the fixed-width text fields of stored rows (a setting's file
// name, a layout's folder, a check form).
//
// A field keeps so many characters, and a name cut to fit names another place. So a name is never
// cut: a file or folder inside the company's folder (DATAPATH) is kept relative to it ("Reports/Local
// Earnings.rp") and joined with the folder again, in a string of any length, where it is opened or
// written (`StoredPathName`); any other name is kept whole when it fits, and refused where it is
// chosen or typed, with its length and the width kept (`KeepPathOrRefuse`).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cvnpr {

// True for a name that does not start from a folder: "/srv/x", "\x", "C:\x", "\\server\x".
bool IsAbsolutePath(std::string_view name);

// What a field of `width` characters would keep of `path` (trailing blanks removed).
struct KeptPath {
  std::string kept;           // the part below the company's folder when the path lies in it, else the path
  bool insideCompany = false;
  bool fits = false;          // kept is at most width characters (a blank name fits)
};
KeptPath KeepPath(std::string_view path, std::size_t width);

// How a refusal names the field: "The <kind> <path> is N characters long, and <keeper> keeps at most
// W characters of its <kind>.|Choose a <kind> with a shorter path."
struct PathField {
  std::string_view kind = "file";         // "file", "folder", "check form" ...
  std::string_view keeper = "a setting";  // what keeps the name
  std::string_view caption = "Name Too Long";
};
std::string PathTooLongText(std::string_view path, const KeptPath& k, std::size_t width, const PathField& field);

// The check where a name is chosen or typed: true with `kept` set to what the field keeps when it
// fits; otherwise the user is told why (`PathTooLongText`, an exclamation) and false is answered,
// `kept` left as it was.
bool KeepPathOrRefuse(std::string_view path, std::size_t width, std::string& kept, const PathField& field = {});

// The whole name of a stored one, in a string of any length: a relative name joined with the
// company's folder (rt::joinPath); "." is the folder
// itself; an absolute name as it is; blank stays blank. Without a company folder a relative name stays
// as it is.
std::string StoredPathName(std::string_view kept);

}  // namespace cvnpr
