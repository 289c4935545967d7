#include "cvnpr/timesheets/pay_packages.h"

#include <mutex>
#include <set>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/other_pay.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_timesheet);

namespace cvnpr {
namespace {

std::mutex payPakJobLock;
std::string payPakJobID;   // kept between uses within the process

const char* const kPayPakUnits[] = {"Hour", "Day", "Week", "Mile"};

std::string payPakState(const rt::FString<2>& s) { return s == "No" ? std::string() : s.clip(); }

void payPakRates() {
  PRSW.StateID = PRTD.WCState.view();
  PRSW.WCID = PRTD.WCID.view();
  const bool wc = fw::access(PRSW.file()).TryFetch(PRSW.KEYSTATEWCID) == fw::Level::Benign;
  PRTD.WCEmplrRate = wc ? double(PRSW.EmployerRate) : 0.0;
  PRTD.WCEmpleRate = wc ? double(PRSW.EmployeeRate) : 0.0;
  PRSL.StateID = PRTD.LBState.view();
  PRSL.LBID = PRTD.LiabID.view();
  const bool lb = fw::access(PRSL.file()).TryFetch(PRSL.KEYSTATELBID) == fw::Level::Benign;
  PRTD.LBEmplrRate = lb ? double(PRSL.EmployerRate) : 0.0;
  PRTD.LBEmpleRate = lb ? double(PRSL.EmployeeRate) : 0.0;
  PRS.StateID = PRTD.UnempState.view();
  const bool un = fw::access(PRS.file()).TryFetch(PRS.KEYSTATEID) == fw::Level::Benign;
  PRTD.UnempEmplrRate = un ? double(PRS.UnempEmployerRate) : 0.0;
  PRTD.UnempEmpleRate = un ? double(PRS.UnempEmployeeRate) : 0.0;
}

std::vector<unsigned long> payPakItems(unsigned long payPak) {
  std::vector<unsigned long> ids;
  db::clear(PRPI.file());
  PRPI.PayPakID = static_cast<std::uint32_t>(payPak);
  if (db::set(PRPI.KEYPAYPAKID, PRPI.KEYPAYPAKID))
    while (db::next(PRPI.file()) && PRPI.PayPakID == payPak) ids.push_back(PRPI.RecordID);
  return ids;
}

}  // namespace

int PayPakUnit(std::string_view unitName) {
  for (int i = 0; i < 4; ++i)
    if (unitName == kPayPakUnits[i]) return i;
  return -1;
}

PayPakQuantities PayPakUnits(unsigned long payPak) {
  PayPakQuantities q;
  fw::access(PRPI.file()).Open();
  for (unsigned long id : payPakItems(payPak)) {
    PRPI.RecordID = static_cast<std::uint32_t>(id);
    if (!db::get(PRPI.KEYRECORDID)) continue;
    const int u = PayPakUnit(PRPI.UnitName.clip());
    if (u < 0) continue;
    ++q.items[u];
    q.rate[u] = q.rate[u] + rt::Decimal::fromDouble(PRPI.Rate, 3);
  }
  fw::access(PRPI.file()).Close();
  return q;
}

int ApplyPayPackage(unsigned long payPak, const PayPakQuantities& q, const std::string& jobID) {
  for (db::File* f : {&PRPI.file(), &PRTD.file(), &PRO.file(), &PRSW.file(), &PRSL.file(), &PRS.file()})
    fw::access(*f).Open();
  bool salary = false, other = false;
  int n = 0;
  for (unsigned long id : payPakItems(payPak)) {
    PRPI.RecordID = static_cast<std::uint32_t>(id);
    if (!db::get(PRPI.KEYRECORDID)) continue;
    if (PRPI.PayType != 0) {
      PRO.RecordID = PRPI.PayType;
      if (!db::get(PRO.KEYRECORDID)) {
        ui::Message("The other pay type of the pay package item \"" + PRPI.Description.clip() +
                        "\" no longer exists; the item was not applied.",
                    "Pay Package", ui::Icon::Exclamation);
        continue;
      }
    }
    db::clear(PRTD.file());
    fw::access(PRTD.file()).PrimeRecord(true);
    PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
    PRTD.BatchID = static_cast<std::uint16_t>(std::atol(PRTH.BatchID.clip().c_str()));
    PRTD.InputOrder = static_cast<std::uint16_t>(++n);
    PRTD.EmployeeID = PRTH.EmployeeID;
    PRTD.Date = rt::today();
    const int u = PayPakUnit(PRPI.UnitName.clip());
    // a unit of one item pays the rate the user left in its entry
    const double rate = u >= 0 && q.items[u] == 1 ? q.rate[u].toDouble() : double(PRPI.Rate);
    PRTD.RegRate = rate;
    PRTD.OvtRate = double(PRE.OvertimeRate);
    PRTD.Description = PRPI.Description.clip().substr(0, 30);
    if (u >= 0) {
      PRTD.Amount = rt::Decimal::fromDouble(rate * q.quantity[u].toDouble(), 2);
      PRTD.RegHours = q.quantity[u];
    }
    if (PRPI.PayType == 0) PRTD.RegEarnings = PRTD.Amount.value();
    if (!jobID.empty()) {
      PRTD.DetailType = "Job";
      PRTD.JobID = jobID;
      PRTD.CostCode = PRPI.CostCode.view();
    } else {
      PRTD.DetailType = PRPI.DetailType.view();
      PRTD.GLAccount = PRPI.GLAccount.view();
      PRTD.JobID = PRPI.JobID.view();
      PRTD.CostCode = PRPI.CostCode.view();
    }
    if (PRTD.DetailType.blank()) PRTD.DetailType = "G/L Account";
    if (PRTD.DetailType == "G/L Account" && PRTD.GLAccount.blank()) PRTD.GLAccount = PRE.DefaultAccount.view();
    if (PRTD.DetailType == "Job") {
      if (PRTD.JobID.blank()) PRTD.JobID = PRE.DefaultJob.view();
      if (PRTD.CostCode.blank()) PRTD.CostCode = PRE.DefaultCostCode.view();
    }
    PRTD.WCID = PRE.WComp.view();
    PRTD.WCState = PRE.WCompState.view();
    PRTD.LiabID = PRE.Liability.view();
    PRTD.LBState = PRE.LBState.view();
    PRTD.State = PRE.TaxState.view();
    PRTD.UnempState = PRE.UnempState.view();
    PRTD.Locality = PRE.DefaultLocality1.view();
    PRTD.Locality2 = PRE.DefaultLocality2.view();
    PRTD.Locality3 = PRE.DefaultLocality3.view();
    PRTD.FRTable = PRE.DefaultUnion;
    PRTD.CertID = PRE.Certified.view();
    if (PRPI.PayType == 0) {
      PRTD.RecordType = 6;
      salary = true;
    } else {
      PRTD.RecordType = PRO.TimesheetType;
      PRTD.OtherPayID = PRPI.PayType;
      other = true;
      auto pick = [](const std::string& own, const std::string& employee) { return own.empty() ? employee : own; };
      if (PRO.TimesheetType == 3) {
        if (PRO.ExemptWComp == 0) {
          PRTD.WCID = pick(PRO.WCompCode.clip(), PRE.WComp.clip());
          PRTD.WCState = pick(payPakState(PRO.WCState), PRE.WCompState.clip());
        }
        if (PRO.ExemptLiability == 0) {
          PRTD.LiabID = pick(PRO.LiabCode.clip(), PRE.Liability.clip());
          PRTD.LBState = pick(payPakState(PRO.LBState), PRE.LBState.clip());
        }
        if (PRO.ExemptStateTax == 0) PRTD.State = pick(payPakState(PRO.TaxState), PRE.TaxState.clip());
        if (PRO.ExemptSUTA == 0) PRTD.UnempState = pick(payPakState(PRO.UnempState), PRE.UnempState.clip());
        if (PRO.ExemptLocalTax == 0) {
          PRTD.Locality = pick(PRO.Locality1.clip(), PRE.DefaultLocality1.clip());
          PRTD.Locality2 = pick(PRO.Locality2.clip(), PRE.DefaultLocality2.clip());
        }
        PRTD.FRTable = PRO.FringeTable != 0 ? std::uint16_t(PRO.FringeTable) : std::uint16_t(PRE.DefaultUnion);
        PRTD.CertID = pick(PRO.CertID.clip(), PRE.Certified.clip());
      }
      ApplyPayTypeSwitches(PRTD.record(), PRO.record());
    }
    KeepForcedWCCode(PRTD.record(), PRE.record());   // "Force WC Code Match": not the pay type's code
    payPakRates();
    fw::access(PRTD.file()).Insert();
  }
  for (db::File* f : {&PRPI.file(), &PRTD.file(), &PRO.file(), &PRSW.file(), &PRSL.file(), &PRS.file()})
    fw::access(*f).Close();
  PayPakResult = salary && other ? 3 : salary ? 1 : other ? 2 : 0;
  return PayPakResult;
}

}  // namespace cvnpr

void SelectPayPak() {
  using namespace cvnpr;
  PayPakResult = 0;
  fw::WindowManager wm({.procedure = "SelectPayPak", .files = {&PRPP.file(), &PRPI.file(), &JCH.file()}, .ok = "", .cancel = ""});
  wm.SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "SELECTPAYPAK$WINDOW"));
  wm.SetProcedure(1, [] { CallExport("BROWSEJCHEADER"); });
  ui::Window& w = wm.W();
  // the tree: the title, then each package followed by its items; packages open when the user opens
  // them (a row's id: the package, with the item's record number for an item row)
  fw::QueueListClass tree;
  tree.stripe = false;
  tree.Init(wm, w.feq("?List"));
  std::set<unsigned long> expanded;
  PayPakQuantities q;
  std::string job;
  {
    std::lock_guard<std::mutex> g(payPakJobLock);
    job = payPakJobID;
  }
  auto build = [&] {
    tree.Clear();
    fw::QueueRow& title = tree.Add();
    title.fields = {"Pay Packages", "1"};
    title.id = 0;
    db::set(PRPP.KEYRECORDID);
    std::vector<std::pair<unsigned long, std::string>> packs;
    while (db::next(PRPP.file())) packs.emplace_back(PRPP.RecordID, PRPP.Description.clip());
    for (const auto& [id, desc] : packs) {
      fw::QueueRow& row = tree.Add();
      row.fields = {desc, "1"};
      row.id = static_cast<long>(id) << 20;
      row.expanded = expanded.count(id) > 0;
      PRPI.PayPakID = static_cast<std::uint32_t>(id);
      PRPI.RecordID = 0;
      if (db::set(PRPI.KEYPAYPAKID, PRPI.KEYPAYPAKID))
        while (db::next(PRPI.file()) && PRPI.PayPakID == id) {
          std::string t = PRPI.Description.clip();
          const int u = PayPakUnit(PRPI.UnitName.clip());
          if (PRPI.Rate != 0 && u >= 0)
            t += " - " + rt::Decimal::fromDouble(PRPI.Rate, u == 3 ? 3 : 2).toString(u == 3 ? 3 : 2) + " per " + kPayPakUnits[u];
          fw::QueueRow& item = tree.Add();
          item.fields = {t, "2"};
          item.level = 2;
          item.id = (static_cast<long>(id) << 20) + static_cast<long>(PRPI.RecordID % (1 << 20)) + 1;
        }
    }
  };
  tree.onToggle = [&](const fw::QueueRow& r) {
    const unsigned long id = static_cast<unsigned long>(r.id >> 20);
    if (r.expanded) expanded.insert(id);
    else expanded.erase(id);
  };
  for (int i = 0; i < 4; ++i) {
    w.bindUse("?Quantity" + std::to_string(i + 1), ui::bind(q.quantity[i]));
    w.bindUse("?Rate" + std::to_string(i + 1), ui::bind(q.rate[i]));
  }
  w.bindUse("?JobID", ui::bind(job));
  unsigned long chosen = 0;
  auto page = [&](int n) {
    for (const char* u : {"?Page1Text", "?List", "?Apply", "?Cancel"}) w.at(u).hide = n != 1;
    for (const char* u : {"?Page2Text", "?JobPrompt", "?JobID", "?CallLookup", "?Back", "?Proceed", "?Cancel2", "?Quantities"})
      w.at(u).hide = n != 2;
    for (int i = 0; i < 4; ++i) {
      const std::string k = std::to_string(i + 1);
      const bool shown = n == 2 && q.items[i] > 0;
      for (const std::string& u : {"?QuantityPrompt" + k, "?Quantity" + k, "?At" + k, "?Rate" + k}) w.at(u).hide = !shown;
      w.at("?Rate" + k).disable = q.items[i] > 1;
    }
    w.display();
  };
  wm.AfterOpen([&] {
    build();
    tree.Display();
    tree.SelectRow(1);
    if (PRE.DefaultPayPak != 0) tree.SelectId(static_cast<long>(PRE.DefaultPayPak) << 20);
    page(1);
  });
  struct Steps : fw::WindowComponent {
    std::function<int()> fn;
    int TakeEvent() override { return fn(); }
  } steps;
  steps.fn = [&]() -> int {
    const int ev = wm.Event(), f = wm.Field();
    const bool apply = (ev == ui::Event::Accepted && f == wm.Feq("?Apply")) ||
                       (ev == ui::Event::Accepted && f == wm.Feq("?List") && wm.KeyCode() == ui::Key::MouseLeft2);
    if (apply) {
      const fw::QueueRow* r = tree.Current();
      if (!r || r->id == 0) return fw::Level::Benign;   // the title row applies nothing
      chosen = static_cast<unsigned long>(r->id >> 20);
      const PayPakQuantities units = PayPakUnits(chosen);
      for (int i = 0; i < 4; ++i) {
        q.items[i] = units.items[i];
        q.rate[i] = units.rate[i];
      }
      page(2);
    } else if (ev == ui::Event::GainFocus && !w.at("?List").hide) {
      // back from another window: the tree again from the tables, the highlight on the same row
      build();
      tree.Display();
    } else if (ev == ui::Event::Accepted && f == wm.Feq("?Back")) {
      page(1);
    } else if ((ev == ui::Event::Accepted && f == wm.Feq("?CallLookup")) ||
               (ev == ui::Event::AlertKey && f == wm.Feq("?JobID") && wm.KeyCode() == ui::Key::F2)) {
      w.update();
      JCH.JobID = job;
      if (wm.Run(1, fw::SelectRecord) == fw::RequestCompleted) job = JCH.JobID.clip();
      w.display();
    } else if (ev == ui::Event::Accepted && f == wm.Feq("?JobID") && !job.empty()) {
      // a job no job has: the job list, whose choice replaces it; cancelled, the entry keeps the focus
      JCH.JobID = job;
      if (!db::get(JCH.KEYJOBID)) {
        if (wm.Run(1, fw::SelectRecord) == fw::RequestCompleted) job = JCH.JobID.clip();
        else wm.Select(f);
        w.display();
      }
    } else if (ev == ui::Event::Accepted && f == wm.Feq("?Proceed")) {
      w.update();
      {
        std::lock_guard<std::mutex> g(payPakJobLock);
        payPakJobID = job;
      }
      ApplyPayPackage(chosen, q, job);
      w.post(ui::Event::CloseWindow);
    } else if (ev == ui::Event::Accepted && (f == wm.Feq("?Cancel") || f == wm.Feq("?Cancel2"))) {
      w.post(ui::Event::CloseWindow);
    }
    return fw::Level::Benign;
  };
  wm.AddItem(steps);
  wm.Run();
}
