#include "platform/suite/mail_setup.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/data/globals.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

CVN_WINDOW_TEMPLATES(suite_mail_setup, "platform$mailsetup", R"TPL(
# The mail server of the suite's e-mail (SETUPEMAILMESSAGE).
window SETUPEMAILMESSAGE$WINDOW "Setup Email Server" at(0,0,280,150) font("Segoe UI",9) centre
  prompt "SMTP &Server:" at(8,10,70,10) use(?ServerPrompt)
  entry @s255 at(80,10,192,10) use(?Server)
  prompt "&Port:" at(8,24,70,10) use(?PortPrompt)
  entry @s5 at(80,24,40,10) use(?Port)
  prompt "&User Name:" at(8,42,70,10) use(?AuthUserPrompt)
  entry @s60 at(80,42,192,10) use(?AuthUser)
  prompt "Pass&word:" at(8,56,70,10) use(?AuthPasswordPrompt)
  entry @s20 at(80,56,120,10) use(?AuthPassword) password
  string "Leave the user name blank when the server asks for no sign-on." at(8,70,264,10) use(?SignOnNote)
  check "Secure connection from the start (SSL, usually port 465)" at(8,88,264,10) use(?SSL) values("1","0")
  check "Switch to a secure connection after connecting (STARTTLS, usually port 587)" at(8,102,264,10) use(?TLS) values("1","0")
  button "&OK" at(166,128,50,14) use(?OK) default
  button "Cancel" at(222,128,50,14) use(?Cancel)
end
)TPL")

namespace suite {
namespace {

// Makes the settings file readable and writable by its owner alone, creating it when missing.
bool keepPrivate(const std::string& ini) {
  const std::string path = rt::iniFilePath(ini);
  if (!rt::fileExists(path) && !rt::writeFileAtomic(path, "")) return false;
  return ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

std::string flag(const std::string& v) { return std::atoi(v.c_str()) != 0 ? "1" : "0"; }

}  // namespace

std::string mailSetupIni() {
  return rt::joinPath(INIPATH.clip(), "CVSetup.ini");
}

}  // namespace suite

void SETUPEMAILMESSAGE() {
  const std::string ini = suite::mailSetupIni();
  auto read = [&](const char* key, const char* def) { return rt::clip(rt::getIni("Email", key, def, ini)); };
  std::string server = read("Server", ""), port = read("Port", "25"), user = read("AuthUser", ""),
              password = read("AuthPassword", ""), ssl = suite::flag(read("SSL", "0")),
              tls = suite::flag(read("TLS", "0"));
  if (port.empty()) port = "25";

  auto w = ui::loadWindow(suite_mail_setup_templates(), "SETUPEMAILMESSAGE$WINDOW");
  w->procedure = "SETUPEMAILMESSAGE";
  w->bindUse("?Server", ui::bind(server));
  w->bindUse("?Port", ui::bind(port));
  w->bindUse("?AuthUser", ui::bind(user));
  w->bindUse("?AuthPassword", ui::bind(password));
  w->bindUse("?SSL", ui::bind(ssl));
  w->bindUse("?TLS", ui::bind(tls));
  const int fOK = w->feq("?OK"), fCancel = w->feq("?Cancel"), fPort = w->feq("?Port");
  w->open();
  while (w->accept()) {
    if (w->event() != ui::Event::Accepted) continue;
    if (w->field() == fCancel) {
      w->post(ui::Event::CloseWindow);
    } else if (w->field() == fOK) {
      const std::string p = rt::clip(port);
      const long n = std::atol(p.c_str());
      if (p.empty() || p.find_first_not_of("0123456789") != std::string::npos || n < 1 || n > 65535) {
        ui::Message("The port must be a number from 1 to 65535.", "Setup Email Server", ui::Icon::Exclamation);
        w->select(fPort);
        continue;
      }
      const std::string pw = rt::clip(password);
      if (!pw.empty() && !suite::keepPrivate(ini)) {
        ui::Message("The settings file cannot be made private, so the password is not saved:|" +
                        rt::iniFilePath(ini),
                    "Setup Email Server", ui::Icon::Exclamation);
        continue;
      }
      bool ok = rt::putIni("Email", "Server", rt::clip(server), ini) &&
                rt::putIni("Email", "Port", std::to_string(n), ini) &&
                rt::putIni("Email", "AuthUser", rt::clip(user), ini) &&
                rt::putIni("Email", "AuthPassword", pw, ini) &&
                rt::putIni("Email", "SSL", suite::flag(ssl), ini) &&
                rt::putIni("Email", "TLS", suite::flag(tls), ini);
      if (!ok) {
        ui::Message("The settings cannot be written:|" + rt::iniFilePath(ini), "Setup Email Server",
                    ui::Icon::Exclamation);
        continue;
      }
      w->post(ui::Event::CloseWindow);
    }
  }
}
