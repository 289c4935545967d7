// The instant check of a hand check: printed at once through the check print server in its hand-check
// mode, between the check stock and plain paper prompts, logged in the posting log, with the checking
// account's next check number remembered on request. Also the alignment test check.
#include <cctype>
#include <string>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/hand_check.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/edit_currency.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

// Opens the tables of the printing for its length and closes them again.
class HcPrintTables {
 public:
  HcPrintTables() {
    for (db::File* f : {&SYS.file(), &CTRL.file(), &NET.file(), &PLG.file(), &GLM.file(), &PRTH.file()})
      if (fw::access(*f).Open() == fw::Level::Benign) opened_.push_back(f);
  }
  ~HcPrintTables() {
    for (db::File* f : opened_) fw::access(*f).Close();
  }
  HcPrintTables(const HcPrintTables&) = delete;
  HcPrintTables& operator=(const HcPrintTables&) = delete;

 private:
  std::vector<db::File*> opened_;
};

bool hcReadCompany() {
  db::clear(SYS.file());
  if (db::set(SYS.file()) && db::next(SYS.file())) return true;
  db::clear(SYS.file());
  return false;
}

// The check number as a plain number (digits only, at most 15), or false.
bool hcPlainNumber(const std::string& text, unsigned long long& out) {
  if (text.empty() || text.size() > 15) return false;
  out = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = out * 10 + static_cast<unsigned long long>(c - '0');
  }
  return true;
}

// The hand-check hand-over values back at rest.
void hcHandOverDone() {
  PaycheckRun().HandCheckTimesheetID = 0;
  GLOBALREPORTLIMIT = 0;
  DECIMALVARIABLE = 0;
}

std::string hcRefuse(const std::string& text, const char* use) {
  ui::Message(text, "Cannot Print Check", ui::Icon::Exclamation);
  return use;
}

void hcWritePostLog(const std::string& text) {
  db::clear(PLG.file());
  if (!db::primeAutoNumber(PLG.KEYRECORDID)) {
    ui::Message(rt::error() + " Autoincrementing PostLog");
    return;
  }
  PLG.Action = "C";
  PLG.Text = text;
  PLG.UserID = USERID.view();
  PLG.AuditNumber = 0;
  PLG.AuditRate = SYS.AuditRate.value();
  db::clear(CTRL.file());
  if (db::set(CTRL.file()) && db::next(CTRL.file())) PLG.AuditText = CTRL.SiteID.clip().substr(0, 20);
  PLG.AuditDate = static_cast<long>(SYS.AuditDate);
  PLG.AuditUsers = static_cast<std::int32_t>(db::records(NET.file()));
  PLG.Date = rt::today();
  PLG.Time = rt::clock();
  PLG.AuditCode = "";
  if (!db::add(PLG.file())) ui::Message(rt::error() + " Inserting PostLog");
}

}  // namespace

std::string InstantCheckLogText(const rt::Decimal& net, unsigned employee, std::string_view first,
                                std::string_view middle, std::string_view last, std::string_view checkNo,
                                long checkDate) {
  std::string name = rt::clip(first) + " ";
  const std::string m = rt::clip(middle);
  if (!m.empty()) name += m.substr(0, 1) + ". ";
  name += rt::clip(last);
  name = name.substr(0, 32);
  return "InstantCheck(PR)  Amount: " + rt::clip(EDITCURRENCY(net, "Amount", "")) + "  Payee: (" +
         std::to_string(employee) + ")" + name + "  Check No: " + rt::clip(checkNo) +
         "  Check Date: " + rt::trim(rt::format(static_cast<long long>(checkDate), "@d1"));
}

std::string PrintInstantHandCheck(const rt::Decimal& grossPay, const rt::Decimal& distTotal) {
  const HcPrintTables tables;
  hcReadCompany();
  if (grossPay != distTotal) {
    ui::Beep();
    ui::Message("The Total Gross Pay figure must match the |Total of all Pay Distributions.", "Entry Error!",
                ui::Icon::Exclamation);
    return "?PRTH:NetPay";
  }
  if (PRTH.NetPay.value().isZero()) {
    ui::Beep();
    ui::Message("This check has a total net amount of zero.  A check |cannot be printed for zero dollars",
                "No Amount Entered", ui::Icon::Exclamation);
    return "";
  }
  if (PRTH.CheckNo.blank()) return hcRefuse("Please enter a Check Number.", "?PRTH:CheckNo");
  if (static_cast<long>(PRTH.CheckDate) == 0) return hcRefuse("Please enter a Check Date.", "?PRTH:CheckDate");
  if (static_cast<long>(PRTH.EndDate) == 0) return hcRefuse("Please enter a Pay Period Ending Date.", "?PRTH:EndDate");
  if (PRTH.EmployeeID == 0) return hcRefuse("Please enter an Employee.", "?EnteredEmployee");

  const int printed = PRTH.InstantCheckPrinted;
  int answer;
  if (printed == 0) {
    answer = ui::Message("This will print a check for the net amount shown on |the screen.  Before printing the check, make "
                         "sure all |information on the screen is correct.||Are you sure you wish to print the check now?",
                         "Print Check?", ui::Icon::Question, "&No|&Yes");
  } else {
    const std::string times = printed == 1 ? "once" : printed == 2 ? "twice" : std::to_string(printed) + " times";
    answer = ui::Message("This check has already been generated " + times + ".  |" +
                             "If you choose to reprint this check, be sure |" +
                             "to void the existing check.  Are you sure you |" + "wish to reprint the check?",
                         "Re-Print Check?", ui::Icon::Question, "&No|&Yes");
  }
  if (answer != 2) return "";
  const int copiesAnswer = ui::Message("How many copies of the check would you like to print?", "Indicate Number of Copies",
                                       ui::Icon::Question, "&1 Copy|&2 Copies|&3 Copies|&Alignment|&Cancel");
  if (copiesAnswer == 4) {
    PRINTALIGNMENTPRCHECK();
    return "";
  }
  if (copiesAnswer < 1 || copiesAnswer > 3) return "";

  // The check stock prompt comes before anything is written: a cancelled prompt prints nothing and
  // leaves the hand check, its print count and the logs as they were.
  PaycheckRunState& run = PaycheckRun();
  ACCOUNTFIELD = SYS.PRChecking.clip().substr(0, 10);
  run.HandCheckTimesheetID = PRTH.TimesheetID;
  GLOBALREPORTLIMIT = static_cast<std::uint16_t>(PRTH.TimesheetID & 0xFFFF);
  run.AlignmentCheck = 0;
  run.CancelCheckRun = 0;
  run.SwapPaperMode = "C";
  SwapPaperWindow();
  if (run.CancelCheckRun == 1) {
    hcHandOverDone();
    return "";
  }

  // The header as shown, with its print count, is what the builder reads.
  const PRTIMHD_Record shown = PRTH.record();
  PRTH.TimesheetID = shown.TimesheetID;
  if (!db::get(PRTH.KEYTIMESHEETID)) {
    const std::string error = rt::error();
    PRTH.record() = shown;
    ui::Message(error + " Saving PRTimHd");
    hcHandOverDone();
    return "";
  }
  PRTH.record() = shown;
  PRTH.InstantCheckPrinted = static_cast<std::uint8_t>(shown.InstantCheckPrinted + 1);
  if (!db::put(PRTH.file())) {
    const std::string error = rt::error();
    PRTH.InstantCheckPrinted = shown.InstantCheckPrinted;
    ui::Message(error + " Saving PRTimHd");
    hcHandOverDone();
    return "";
  }
  const PRTIMHD_Record header = PRTH.record();

  DECIMALVARIABLE = 3;
  DISABLEPRINTFROMPREVIEW = 0;
  for (int copy = 1; copy <= copiesAnswer; ++copy) PRINTCHECKSERVER();
  run.SwapPaperMode = "P";
  SwapPaperWindow();
  run.HandCheckTimesheetID = 0;
  GLOBALREPORTLIMIT = 0;
  PRTH.record() = header;

  PRE.EmployeeID = header.EmployeeID;
  if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
  hcWritePostLog(InstantCheckLogText(header.NetPay, header.EmployeeID, PRE.FirstName.view(), PRE.Middle.view(),
                                     PRE.LastName.view(), header.CheckNo.view(), header.CheckDate));

  hcReadCompany();
  unsigned long long number = 0;
  if (hcPlainNumber(header.CheckNo.clip(), number)) {
    const std::string next = std::to_string(number + 1);
    if (ui::Message("Do you want the system to remember that " + next + " is the|next available check number for account " +
                        SYS.PRChecking.clip() + "?",
                    "Remember Check Number?", ui::Icon::Question, "&Yes|&No") == 1) {
      db::clear(GLM.file());
      GLM.Account = SYS.PRChecking.view();
      if (db::get(GLM.KEYACCOUNT)) {
        GLM.NextCheckNumber = rt::Decimal(static_cast<long long>(number + 1));
        if (!db::put(GLM.file())) ui::Message(rt::error() + " Saving GLMaster");
      } else {
        ui::Message(rt::error() + " Saving GLMaster");
      }
    }
  }
  DECIMALVARIABLE = 0;
  return "";
}

void PRINTALIGNMENTPRCHECK() {
  PaycheckRunState& run = PaycheckRun();
  DECIMALVARIABLE = 1;
  run.AlignmentCheck = 1;
  run.CancelCheckRun = 0;
  run.SwapPaperMode = "C";
  SwapPaperWindow();
  // a cancelled check stock prompt prints no test check
  if (run.CancelCheckRun != 1) {
    PRINTCHECKSERVER();
    run.SwapPaperMode = "P";
    SwapPaperWindow();
  }
  run.AlignmentCheck = 0;
  DECIMALVARIABLE = 0;
}

}  // namespace cvnpr
