// The desktop's sign-on windows (templates in host_windows.cpp, file "host$signon"): "Sign On" asks the
// user and his password; the password window has one chosen, typed twice. They are a PasswordSource
// (password_input.h) for the desktop, and File, "Change Password..." for the signed-on user's own.
#pragma once

#include <functional>
#include <string>

#include "host/password_input.h"

namespace host {

// The "Sign On" window (procedure "SignOn"): the company's name, the user (as given; the person may
// type another) and the password, with `q.note` (the last refusal) below them. False on Cancel.
// Asked PasswordAsk::Wait it takes nothing typed: it says why the try waits (`q.note`), until when,
// counting down by the second, and its end, and closes by itself then (true); Cancel gives the try up.
bool askSignOn(const PasswordQuestion& q, std::string& user, Secret& password);

// The password window (procedure "ChoosePassword"): why it is asked, the new password and the same
// again; OK keeps the window open, saying why, while the two differ or the password cannot be chosen
// (passwordRefusal). False on Cancel.
bool askNewPassword(const PasswordQuestion& q, Secret& password);

// The two windows as a PasswordSource. `onDesktop` runs each window where a person sees it (the host
// passes askOnDesktop's: the Qt driver is started for it); without it they run under the window
// layer's present driver.
PasswordSource windowPasswords(std::function<bool(const std::function<bool()>&)> onDesktop = {});

// File, "Change Password..." (a host procedure on its own thread): the signed-on user's current
// password, then the new one twice; the user of the demonstration company, who has none, chooses one.
void ChangePassword();

}  // namespace host
