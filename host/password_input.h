// Where the program takes a password from: the terminal (asked with the echo off), a password file
// (--password-file FILE for the signing-on user's own, --new-password-file FILE for a password being
// chosen or given), or the desktop's windows (signon_window.cpp). A password is never a command-line
// argument or an environment variable of the program.
#pragma once

#include <functional>
#include <string>

#include "host/passwords.h"

namespace host {

// What is asked.
enum class PasswordAsk {
  SignOn,    // the user's password, to sign on (the desktop also asks the user there)
  Set,       // the user has none yet (a company's first user, a company kept before passwords): he chooses one
  Change,    // the user chooses a new one in place of his own (his first, given him; or File, Change Password)
  FirstOf,   // a user who manages users gives another user a password (that user changes it at his sign-on)
  Wait,      // no password: the try just given waits its turn (three tries in a row were not right)
};

struct PasswordQuestion {
  PasswordAsk ask = PasswordAsk::SignOn;
  std::string user;      // whose password ("ANN")
  std::string company;   // the company's name (Windows-1252), for a window's text
  std::string note;      // the last refusal ("Wrong user or password") or why it is asked, in words; may be blank
  bool again = false;    // asked again after the answer before was refused (a file has no other answer)
  long long until = 0;   // Wait: the time the try waits for (seconds since 1970)
};

// Answers a question: the password (and, for SignOn, the user, which the person may change at the
// desktop). False when none was given: `why` says why in words (Cancel, no terminal, a file that
// cannot be used); blank `why`: the person cancelled.
// Wait asks no password: the source says why (`note`) and until when the try waits (waitText),
// counting down where it can, and its end (kWaitEnded), and answers once `until` has come; an answer
// before it only ends the saying (the sign-on waits the rest itself). False: the person would not
// wait (Cancel at the desktop), and nothing is tried.
using PasswordSource = std::function<bool(const PasswordQuestion&, std::string& user, Secret& password, std::string& why)>;

// Asked on the terminal (/dev/tty, the echo off): a new password twice, until both agree and it may be
// chosen. Without a terminal: false, `why` naming --password-file.
PasswordSource terminalPasswords();
// From files: the user's own password (SignOn, Set) from `ownFile`, a new one (Change, FirstOf) from
// `newFile`. Each must be a file only its owner (this user) may read: another is refused, naming it.
// Its first line is the password (the line's end not counted).
PasswordSource filePasswords(const std::string& ownFile, const std::string& newFile);

// The password on the first line of `path`, a file this user owns and alone may read. False with
// `why` naming the file (missing, not a file, readable by others, not this user's, empty). What it
// names is looked at before it is opened: a fifo, a device or a folder is refused at once, never
// waited on.
bool readPasswordFile(const std::string& path, Secret& out, std::string& why);

// The question asked as the terminal asks it ("Password of ANN: ").
std::string passwordPrompt(const PasswordQuestion& q, bool again);

// The wait of a try as it is said at `now`: "This try waits until 10:42:31 (15 seconds)." (the
// machine's local time), and its end.
std::string waitText(long long until, long long now);
inline constexpr const char* kWaitEnded = "The wait has ended: the password is checked now.";
// Blocks until the machine's clock reaches `until` (seconds since 1970).
void sleepUntil(long long until);

}  // namespace host
