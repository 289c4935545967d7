// The misc module's mail server window: the SMTP server the suite's e-mail goes through, kept in
// section "Email" of INIPATH\CVSetup.ini, where the voucher e-mail run and the report e-mailer read it
// (data::mailServerFromIni).
//
//   SETUPEMAILMESSAGE();   // window SETUPEMAILMESSAGE$WINDOW "Setup Email Server"
//
// The window shows "Server", "Port" (25 when unset), the sign-on "AuthUser" and "AuthPassword" (a
// password entry: typed and shown as bullets, never in clear) and the two ways of securing the
// connection, "SSL" (the connection starts in TLS) and "TLS" (STARTTLS required). OK writes all six
// keys; Cancel and closing write nothing. A port outside 1 to 65535 is refused on OK.
//
// CVSetup.ini then holds the sign-on password, so the file is made readable by its owner alone
// (mode 0600) before a password is written to it; later writes of the file keep that mode.
#pragma once

#include <string>
#include <string_view>

void SETUPEMAILMESSAGE();

namespace suite {
// INIPATH\CVSetup.ini, the file of the mail server settings.
std::string mailSetupIni();
}  // namespace suite
