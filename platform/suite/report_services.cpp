#include "platform/suite/report_services.h"

#include <cctype>
#include <fstream>
#include <mutex>

#include "platform/data/globals.h"
#include "platform/data/mail.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

CVN_WINDOW_TEMPLATES(suite_report_services, "platform$misc", R"TPL(
# The value list of a saved report setting (UPDATELIMLIST).
window LIMLIST$WINDOW "Edit List" at(0,0,180,190) font("Segoe UI",9) centre
  list at(4,4,172,140) use(?Values) format("160L(2)~Value~@s30@")
  entry @s30 at(4,150,120,10) use(?Value)
  button "&Add" at(128,148,48,14) use(?Add)
  button "&Remove" at(4,170,60,14) use(?Remove)
  button "Close" at(128,170,48,14) use(?Close) std(close)
end

# The user-defined field conditions of a saved report setting (BROWSELIMLISTUD).
window LIMLISTUD$WINDOW "User Defined" at(0,0,260,200) font("Segoe UI",9) centre
  list at(4,4,252,140) use(?Conditions) format("24R(2)~No.~@n2@90L(2)~Field~@s20@130L(2)~Value~@s30@")
  prompt "Field &No.:" at(4,151,40,10) use(?FieldPrompt)
  entry @n2 at(46,150,20,10) use(?Field)
  entry @s30 at(70,150,134,10) use(?Value)
  button "&Add" at(208,148,48,14) use(?Add)
  button "&Remove" at(4,180,60,14) use(?Remove)
  button "Close" at(208,180,48,14) use(?Close) std(close)
end
)TPL")

namespace suite {
namespace {

std::mutex g_exportMutex;
std::string g_lastExport;

std::string iniOfSetup() {
  return rt::joinPath(INIPATH.clip(), "CVSetup.ini");
}

bool limlistIsNumber(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The LIMLIST rows of one list of a setting, in key order, each with its row position.
struct LimlistRow {
  unsigned long number;
  std::string text;
  long long position;
};
std::vector<LimlistRow> limlistRows(const std::string& owner, unsigned long limitId, const std::string& listName) {
  std::vector<LimlistRow> rows;
  LL.LimitFile = owner;
  LL.LimitID = limitId;
  LL.FieldName = listName;
  if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT)) return rows;
  while (db::next(LL.file())) {
    if (rt::upper(LL.LimitFile.clip()) != rt::upper(owner) || LL.LimitID != limitId ||
        rt::upper(LL.FieldName.clip()) != rt::upper(listName))
      break;
    rows.push_back({LL.NumericValue, LL.StringValue.clip(), db::position(LL.file())});
  }
  return rows;
}

// Adds a row to a setting's list; says so when the table refuses it.
void limlistAdd(const std::string& owner, unsigned long limitId, const std::string& listName, unsigned long number,
                const std::string& text, const char* caption) {
  db::clear(LL.file());
  LL.LimitFile = owner;
  LL.LimitID = limitId;
  LL.FieldName = listName;
  LL.NumericValue = number;
  LL.StringValue = text;
  if (!db::add(LL.file())) ui::Message(rt::error() + " Inserting LimList", caption, ui::Icon::Exclamation);
}

}  // namespace

std::string lastReportExport() {
  std::lock_guard lk(g_exportMutex);
  return g_lastExport;
}

std::string reportMailSender(std::string_view iniFile) {
  data::MailServer s = data::mailServerFromIni(iniFile);
  if (s.user.find('@') != std::string::npos) return s.user;
  return "payroll@" + (s.host.empty() ? std::string("localhost") : s.host);
}

}  // namespace suite

bool VEDIZUZOredove(std::string_view pdfFile, std::string_view toAddress, std::string_view toName,
                    std::string_view subject, std::string_view message) {
  const std::string ini = suite::iniOfSetup();
  data::MailServer server = data::mailServerFromIni(ini);
  data::MailMessage m;
  m.from = suite::reportMailSender(ini);
  m.to = rt::clip(toAddress);
  m.toName = rt::clip(toName);
  m.subject = rt::clip(subject);
  m.body = rt::clip(message);
  m.attachments = {rt::clip(pdfFile)};
  std::string error;
  if (!data::sendMail(server, m, error)) {
    ui::Message("The e-mail could not be sent:|" + error, "Email Not Sent", ui::Icon::Exclamation);
    return false;
  }
  return true;
}

void REPORTEXPORT() {
  const std::string name = REPORTFILTER.clip();
  std::string file = rt::joinPath(DATAPATH.clip(), (name.empty() ? std::string("Report") : name) + ".txt");
  {
    std::lock_guard lk(suite::g_exportMutex);
    suite::g_lastExport.clear();
  }
  if (!ui::FileDialog("Export Report", file, "Text Files|*.txt|All Files|*.*", ui::FileFlag::Save)) return;
  // The report's lines are payroll data: the file is the owner's only.
  std::string text;
  for (long i = 1; i <= RXQUEUE.records(); ++i) text += RXQUEUE.row(i).Text.clip() + "\r\n";
  if (!rt::writeOwnerOnlyFile(rt::nativePath(file), text)) {
    std::string why = rt::fileError();
    ui::Message("The export file could not be written:|" + file + (why.empty() ? "" : "|" + why), "Export Report",
                ui::Icon::Exclamation);
    return;
  }
  std::lock_guard lk(suite::g_exportMutex);
  suite::g_lastExport = file;
}

void UPDATELIMLIST() {
  const std::string owner = JOBFIELD.clip(), listName = REPORTFILTER.clip();
  // the setting is in the buffer of the owner's table: GLLIMITS for "GLLimits", else PRLIMITS
  const unsigned long limitId = rt::upper(owner) == "GLLIMITS" ? static_cast<unsigned long>(GLL.LimitID)
                                                                : static_cast<unsigned long>(PRLIM.LimitID);
  fw::access(LL.file()).Open();
  std::vector<std::pair<std::string, long long>> values;   // shown text, row position
  auto load = [&] {
    values.clear();
    for (const auto& r : suite::limlistRows(owner, limitId, listName))
      values.emplace_back(r.text.empty() ? std::to_string(r.number) : r.text, r.position);
  };
  load();
  auto w = ui::loadWindow(suite_report_services_templates(), "LIMLIST$WINDOW");
  w->procedure = "UPDATELIMLIST";
  w->caption = "Edit List: " + listName;
  std::string typed;
  w->bindUse("?Value", ui::bind(typed));
  const int fList = w->feq("?Values"), fAdd = w->feq("?Add"), fRemove = w->feq("?Remove");
  (*w)[fList].rows = ui::rowsFrom([&] { return static_cast<long>(values.size()); },
                                  [&](long row, int) { return values[static_cast<std::size_t>(row - 1)].first; });
  w->open();
  while (w->accept()) {
    if (w->event() != ui::Event::Accepted) continue;
    if (w->field() == fAdd) {
      std::string v = rt::clip(typed);
      while (!v.empty() && v.front() == ' ') v.erase(v.begin());
      if (v.empty()) continue;
      bool present = false;
      for (const auto& [shown, pos] : values) present = present || shown == v;
      if (!present) {
        if (suite::limlistIsNumber(v)) suite::limlistAdd(owner, limitId, listName, std::stoul(v), "", "Edit List");
        else suite::limlistAdd(owner, limitId, listName, 0, v, "Edit List");
      }
      typed.clear();
      load();
      w->display();
    } else if (w->field() == fRemove) {
      long row = (*w)[fList].selected;
      if (row >= 1 && row <= static_cast<long>(values.size())) {
        if (db::getPosition(LL.file(), values[static_cast<std::size_t>(row - 1)].second)) db::del(LL.file());
        load();
        w->display();
      }
    }
  }
  fw::access(LL.file()).Close();
}


void BROWSELIMLISTUD() {
  const std::string owner = JOBFIELD.clip(), listName = REPORTFILTER.clip();
  const unsigned long limitId = static_cast<unsigned long>(DECIMALVARIABLE.value().toInt());
  fw::access(LL.file()).Open();
  // The names the company gave the employees' user-defined fields, where it gave them.
  std::string names[16];
  fw::access(USD.file()).Open();
  db::clear(USD.file());
  USD.File = "PREmp";
  if (db::get(USD.KEYFILE))
    for (int n = 1; n <= 15; ++n) names[n] = rt::clip(USD.file().fieldRef("U" + std::to_string(n)).get().toString());
  fw::access(USD.file()).Close();
  std::vector<suite::LimlistRow> rows;
  auto load = [&] { rows = suite::limlistRows(owner, limitId, listName); };
  load();
  auto w = ui::loadWindow(suite_report_services_templates(), "LIMLISTUD$WINDOW");
  w->procedure = "BROWSELIMLISTUD";
  long typedField = 0;
  std::string typedValue;
  w->bindUse("?Field", ui::bind(typedField));
  w->bindUse("?Value", ui::bind(typedValue));
  const int fList = w->feq("?Conditions"), fAdd = w->feq("?Add"), fRemove = w->feq("?Remove");
  (*w)[fList].rows = ui::rowsFrom([&] { return static_cast<long>(rows.size()); }, [&](long row, int column) {
    const suite::LimlistRow& r = rows[static_cast<std::size_t>(row - 1)];
    if (column == 1) return std::to_string(r.number);
    if (column == 2) return r.number >= 1 && r.number <= 15 ? names[r.number] : std::string();
    return r.text;
  });
  w->open();
  while (w->accept()) {
    if (w->event() != ui::Event::Accepted) continue;
    if (w->field() == fAdd) {
      if (typedField < 1 || typedField > 15) {
        ui::Message("The field number must be 1 to 15.", "User Defined", ui::Icon::Exclamation);
        w->select(w->feq("?Field"));
        continue;
      }
      // One condition per field: a new value replaces the field's old one.
      for (const auto& r : rows)
        if (r.number == static_cast<unsigned long>(typedField) && db::getPosition(LL.file(), r.position)) db::del(LL.file());
      suite::limlistAdd(owner, limitId, listName, static_cast<unsigned long>(typedField), rt::clip(typedValue), "User Defined");
      typedField = 0;
      typedValue.clear();
      load();
      w->display();
    } else if (w->field() == fRemove) {
      const long row = (*w)[fList].selected;
      if (row >= 1 && row <= static_cast<long>(rows.size())) {
        if (db::getPosition(LL.file(), rows[static_cast<std::size_t>(row - 1)].position)) db::del(LL.file());
        load();
        w->display();
      }
    }
  }
  fw::access(LL.file()).Close();
}
