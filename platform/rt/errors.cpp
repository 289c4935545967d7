#include "platform/rt/errors.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace rt {

namespace {

thread_local ErrorState tState;

struct Text {
  int code;
  const char* text;
};

constexpr Text kTexts[] = {
    {2, "File Not Found"},
    {3, "Path Not Found"},
    {4, "Too Many Open Files"},
    {5, "Access Denied"},
    {8, "Insufficient Memory"},
    {30, "Entry Not Found"},
    {32, "File Is Already Locked"},
    {33, "Record Not Available"},
    {35, "Record Not Found"},
    {36, "Invalid Filename"},
    {37, "File Not Open"},
    {38, "Invalid Key Length"},
    {40, "Creates Duplicate Key"},
    {43, "Record Is Already Held"},
    {46, "Key File Must Be Rebuilt"},
    {47, "Invalid Record Declaration"},
    {48, "Unable To Log Transaction"},
    {52, "File Already Open"},
    {56, "LOGOUT Already Active"},
    {57, "Invalid Memo File"},
    {63, "Exclusive Access Required"},
    {64, "Sharing Violation"},
    {65, "Unable To ROLLBACK Transaction"},
    {75, "Invalid Field Type Descriptor"},
    {80, "Function Not Supported"},
    {81, "Unknown Error Posted"},
    {89, "Record Changed By Another Station"},
    {90, "File System Error"},
    {91, "No Logout Active"},
    {800, "Illegal Expression"},
    {801, "Invalid Expression Item"},
};

}  // namespace

std::string errorTextFor(int code) {
  if (code == 0) return {};
  for (const Text& t : kTexts)
    if (t.code == code) return t.text;
  return "Unknown Error";
}

int errorCode() { return tState.code; }
std::string error() { return tState.text; }
std::string errorFile() { return tState.file; }
int fileErrorCode() { return tState.fileCode; }
std::string fileError() { return tState.fileText; }

void setError(int code) { setError(code, errorTextFor(code)); }

void setError(int code, std::string_view text, std::string_view file) {
  tState.code = code;
  tState.text.assign(text);
  tState.file.assign(file);
  tState.fileCode = 0;
  tState.fileText.clear();
}

void setFileError(int osCode, std::string_view text) { setFileError(osCode, text, {}); }

void setFileError(int osCode, std::string_view text, std::string_view file) {
  tState.code = err::FileSystemError;
  tState.text = errorTextFor(err::FileSystemError);
  tState.file.assign(file);
  tState.fileCode = osCode;
  tState.fileText.assign(text);
}

int windowsCodeForErrno(int e) {
  switch (e) {
    case 0: return 0;
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case ENOMEM: return 8;
    case EXDEV: return 17;
    case EROFS: return 19;
    case EBUSY:
    case ETXTBSY: return 32;
    case EEXIST: return 80;
    case EINVAL: return 87;
    case ENOSPC:
    case EDQUOT: return 112;
    case EFBIG: return 223;
    case ENOTEMPTY: return 145;
    case ENAMETOOLONG: return 206;
    default: return 31;   // a device or system failure without a closer match
  }
}

void setFileErrorFromErrno(int e, std::string_view file) {
  setFileError(windowsCodeForErrno(e), std::generic_category().message(e), file);
}

void clearError() {
  tState.code = 0;
  tState.text.clear();
  tState.file.clear();
  tState.fileCode = 0;
  tState.fileText.clear();
}

ErrorState saveError() { return tState; }
void restoreError(const ErrorState& s) { tState = s; }

}  // namespace rt
