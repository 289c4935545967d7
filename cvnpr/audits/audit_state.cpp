// The audit by state: the selected detail lines totalled per state and, within it, per code, with the
// state's rates beside each code; with "Print Employee Detail" (workers compensation) each code lists
// its employees per pay period. One report for both kinds.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/audits/audit_kind.h"
#include "cvnpr/audits/audit_report.h"
#include "cvnpr/audits/audits.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/engine.h"
#include "platform/rt/strings.h"
#include "platform/suite/data_message.h"
#include "platform/ui/threads.h"
#include "platform/ui/message.h"

namespace cvnpr::audit {
namespace {

using rt::Decimal;

class StateAudit : public AuditRun {
 public:
  StateAudit(const Policy& p, fw::ReportOutput& out, unsigned long id) : AuditRun(p, p.stateReport, p.stateProcedure, out, id) {}

 protected:
  void Body(report::Report& r) override {
    const bool detail = policy.kind == Kind::WorkersComp && PRLIM.PrintInactive == 1;
    const std::string endPrompt = detail ? "Pay Period" : "";
    r.setValue("ENDDATEPROMPT", endPrompt);
    ExportHead(policy.stateTitle,
               {"Craft\t\t\tHours Worked\t\t\t\tEarnings\t\t\t\t\tEmployer Tax\t\tEmployee Deductions",
                "ID\tName\t" + endPrompt + "\tRegular\tOvertime\tPremium\tTotal\tRegular\tOvertime\tPremium\tTax "
                "Fringes\t" + policy.wagesExport + "\tRate\tAmount\tRate\tAmount"});
    // the states by id; a line whose state has no row is reported under its own id
    std::map<std::string, std::string> names;
    db::clear(PRS.file());
    if (db::set(PRS.file()))
      while (db::next(PRS.file())) names[std::string(PRS.StateID.view())] = PRS.StateName.clip();

    using GroupKey = std::tuple<std::string, std::string, std::string>;   // state name, state id, code
    using EmpKey = std::tuple<long, std::string, unsigned>;               // period end, sort name, employee
    struct EmpRow {
      std::string name;
      Sums sums;
    };
    std::map<GroupKey, Sums> groups;
    std::map<std::pair<std::string, std::string>, std::map<EmpKey, EmpRow>> employees;   // (state id, code)
    // the workers compensation audit shows the "gathering data" note on a thread of its own until its
    // first line is read (or the read found none); the report never waits for it
    const bool note = policy.kind == Kind::WorkersComp;
    if (note) {
      CLOSEDATAMESSAGE = 0;
      ui::start(DISPLAYDATAMESSAGE, "DISPLAYDATAMESSAGE");
    }
    Selection sel(policy, kByState);
    sel.Read([&] {
      if (CLOSEDATAMESSAGE.load() == 0) CLOSEDATAMESSAGE = 1;
      const std::string id = policy.state();
      auto n = names.find(id);
      const std::string name = n != names.end() ? n->second : rt::clip(id);
      std::string code = policy.code();
      if (code.empty()) code = kNoCode;
      groups[{name, id, code}].Add(policy);
      if (detail) {
        EmpKey k{sel.PeriodEnd(), PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip(),
                 unsigned(PRDET.EmployeeID)};
        EmpRow& e = employees[{id, code}][k];
        if (e.name.empty()) {
          std::string first = PRE.PreferredName.clip().empty() ? PRE.FirstName.clip() : PRE.PreferredName.clip();
          e.name = first + " " + PRE.LastName.clip();
        }
        e.sums.Add(policy);
      }
    }, detail);
    CLOSEDATAMESSAGE = 1;

    Sums grand;
    std::string state;
    bool headed = false;
    Sums stateTotals;
    auto closeState = [&] {
      if (!headed) return;
      SetSums(r, stateTotals);
      r.print("STATETOTALS");
      Export("\tState Totals:\t\t" + TotalCells(stateTotals));
      Export("");
      r.print("SPACE");
      headed = false;
    };
    for (const auto& [key, sums] : groups) {
      const auto& [name, id, code] = key;
      if (name != state) {
        closeState();
        state = name;
      }
      if (sums.IsZero()) continue;
      if (!headed) {
        stateTotals = Sums();
        r.setValue("STQ:STATE", name);
        r.print("STATENAME");
        Export("\t\t\t\t\t\t" + name);
        r.print("SPACE");
        Export("");
        headed = true;
      }
      CodeLine c = Code(id, code, name, sums);
      r.setValue("CODE", code);
      r.setValue("DESCRIPTION", c.description);
      SetSums(r, sums);
      SetRates(r, c);
      if (detail) {
        r.print("CRAFTHEADER");
        Export(code + "\t" + c.description);
        for (const auto& [k, e] : employees[{id, code}]) {
          r.setValue("EQEMPLOYEEID", static_cast<long long>(std::get<2>(k)));
          r.setValue("EQEMPLOYEENAME", e.name);
          r.setValue("EQPERIODENDDATE", static_cast<long long>(std::get<0>(k)));
          SetSums(r, e.sums);
          r.print("EMPLOYEEDETAIL");
          Export("\t(" + std::to_string(std::get<2>(k)) + ") " + e.name + "\t" + DateCell(std::get<0>(k)) + "\t" +
                 ValueCells(e.sums, &c));
        }
        SetSums(r, sums);
        r.print("CRAFTTOTAL");
        Export("\tTotal for " + c.description + ":\t\t" + TotalCells(sums));
        Export("");
      } else {
        r.print("CRAFTDETAIL");
        Export(code + "\t" + c.description + "\t\t" + ValueCells(sums, &c));
      }
      stateTotals.Add(sums);
      grand.Add(sums);
    }
    closeState();
    r.print("SPACE");
    Export("");
    SetSums(r, grand);
    r.print("GRANDTOTALS");
    Export("\tGrand Totals:\t\t" + TotalCells(grand));
  }
};

}  // namespace

static void RunStateAudit(const Policy& p) { RunAudit<StateAudit>(p); }

}  // namespace cvnpr::audit

void PrintWCAuditState() { cvnpr::audit::RunStateAudit(cvnpr::audit::WorkersComp()); }
void PrintLBAuditState() { cvnpr::audit::RunStateAudit(cvnpr::audit::Liability()); }
