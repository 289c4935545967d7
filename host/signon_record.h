// The record of signing on (the program's table SIGNONLOG): each sign-on, refused sign-on, password
// change and change of a user, with who, when and from which machine. Written on the calling thread,
// on the current database (inside the caller's transaction when one is open: a change of a user and
// its line are kept together or not at all). Only a user who may manage users reads it: the command
// `--users FOLDER record`; on a server the server keeps it from the others, who may only add to it.
#pragma once

#include <iosfwd>
#include <string>

namespace host {

enum class SignOnEvent { SignOn, Refused, Password, User };

// One line of the record: `user` the user id given (of a refusal, the one typed), `detail` what
// happened in words. False with `why` where it could not be written (a read-only company writes none).
bool recordSignOn(SignOnEvent event, const std::string& user, const std::string& detail, std::string& why);
// The same where a line that cannot be written changes nothing of what is done (a sign-on, a
// refusal): it is not kept then.
void noteSignOn(SignOnEvent event, const std::string& user, const std::string& detail);

// A refused sign-on to a server: the server refused it before the company could be written. Kept by
// the program and written by its next sign-on to that company (the server's own log holds each one).
void noteServerRefusal(const std::string& user, const std::string& detail);
void writeServerRefusals();

// The record, a line each, oldest first ("2026-03-13 09:12:05  ANN  clerk-pc  Refused  wrong password"),
// a line whose writer the server named as another user ending "  (written by BOB)". False with `why`
// when it cannot be read.
bool printSignOnRecord(std::ostream& out, std::string& why);

// This machine's name, as the record keeps it.
std::string machineName();

}  // namespace host
