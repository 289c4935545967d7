// The runtime's error state, kept per thread: ERRORCODE(), ERROR(), ERRORFILE(), and for error 90
// (file system error) FILEERRORCODE() and FILEERROR().
#pragma once

#include <string>
#include <string_view>

namespace rt {

// The runtime's error codes used by the platform.
namespace err {
inline constexpr int None = 0;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InsufficientMemory = 8;
inline constexpr int EntryNotFound = 30;
inline constexpr int FileLocked = 32;
inline constexpr int RecordNotAvailable = 33;
inline constexpr int RecordNotFound = 35;
inline constexpr int InvalidFilename = 36;
inline constexpr int FileNotOpen = 37;
inline constexpr int InvalidKeyLength = 38;
inline constexpr int DuplicateKey = 40;
inline constexpr int RecordHeld = 43;
inline constexpr int InvalidKeyFile = 46;          // "Key File Must Be Rebuilt"
inline constexpr int KeyFileMustBeRebuilt = 46;
inline constexpr int InvalidRecordDeclaration = 47;
inline constexpr int UnableToLogTransaction = 48;
inline constexpr int FileAlreadyOpen = 52;
inline constexpr int LogoutAlreadyActive = 56;
inline constexpr int InvalidMemoFile = 57;
inline constexpr int ExclusiveAccessRequired = 63;
inline constexpr int SharingViolation = 64;
inline constexpr int UnableToRollback = 65;
inline constexpr int InvalidFieldType = 75;
inline constexpr int UnsupportedFunction = 80;
inline constexpr int UnknownError = 81;
inline constexpr int RecordChanged = 89;
inline constexpr int FileSystemError = 90;
inline constexpr int NoLogoutActive = 91;
inline constexpr int IllegalExpression = 800;
inline constexpr int InvalidExpressionItem = 801;
}  // namespace err

int errorCode();                  // ERRORCODE() of this thread (0 = none)
std::string error();              // ERROR(): the text of the last error ("" when none)
std::string errorFile();          // ERRORFILE(): the file the last error concerned
int fileErrorCode();              // FILEERRORCODE(): the system's code behind error 90
std::string fileError();          // FILEERROR(): the system's text behind error 90

void setError(int code);          // with the standard text for code; no file
void setError(int code, std::string_view text, std::string_view file = {});
// Error 90 with the system's code and text (a Windows-style code: 2 file not found, 3 path not
// found, 5 access denied, 80 file exists ...). The second form also names the file.
void setFileError(int osCode, std::string_view text);
void setFileError(int osCode, std::string_view text, std::string_view file);
// Error 90 from a POSIX errno value: the code is mapped to its Windows-style number, the text is
// the system's message.
void setFileErrorFromErrno(int errnoValue, std::string_view file = {});
int windowsCodeForErrno(int errnoValue);
void clearError();

std::string errorTextFor(int code);   // the standard text ("Unknown Error" for a code not listed)

// The whole state of this thread, to keep it across a call that may overwrite it.
struct ErrorState {
  int code = 0;
  std::string text, file;
  int fileCode = 0;
  std::string fileText;
};
ErrorState saveError();
void restoreError(const ErrorState&);

}  // namespace rt
