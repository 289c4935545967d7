// Direct deposit of an employee: the employee's setting, accounts, full-amount account and voucher
// password (UpdateDirectDeposit), one account (UpdatePRDDep) and the banks already in use
// (LookupBank). The account rows are written by the account form; the employee's own fields wait for
// the employee form's save.
#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_child);

namespace cvnpr {

namespace {

std::mutex& bankListLock() {
  static std::mutex m;
  return m;
}
std::vector<BankListRow>& bankListRows() {
  static std::vector<BankListRow> rows;
  return rows;
}
BankListRow& bankListChoice() {
  static BankListRow choice;
  return choice;
}

}  // namespace

std::vector<BankListRow> BankListRows() {
  std::lock_guard<std::mutex> g(bankListLock());
  return bankListRows();
}
BankListRow BankListChoice() {
  std::lock_guard<std::mutex> g(bankListLock());
  return bankListChoice();
}
void SetBankListChoice(BankListRow row) {
  std::lock_guard<std::mutex> g(bankListLock());
  bankListChoice() = std::move(row);
}

void FillBankList() {
  std::vector<BankListRow> rows;
  const PRDDEP_Record keep = PRDD.record();
  db::clear(PRDD);
  if (db::set(PRDD.file()))
    while (db::next(PRDD)) {
      BankListRow r{PRDD.BankName.clip(), PRDD.Routing.clip()};
      if (std::none_of(rows.begin(), rows.end(),
                       [&](const BankListRow& x) { return x.BQName == r.BQName && x.BQRouting == r.BQRouting; }))
        rows.push_back(std::move(r));
    }
  PRDD.record() = keep;
  std::stable_sort(rows.begin(), rows.end(), [](const BankListRow& a, const BankListRow& b) { return a.BQName < b.BQName; });
  std::lock_guard<std::mutex> g(bankListLock());
  bankListRows() = std::move(rows);
}

namespace {

enum DirectDepositProc { kAccountForm = 1 };

// The routing number of an account: nine digits.
bool routingNumberValid(const std::string& routing) {
  return routing.size() == 9 &&
         std::all_of(routing.begin(), routing.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The check digit a routing number's first eight digits call for: weights 3, 7, 1 repeated, the
// whole sum a multiple of ten.
int routingCheckDigit(const std::string& routing) {
  static constexpr int kWeights[8] = {3, 7, 1, 3, 7, 1, 3, 7};
  int sum = 0;
  for (int i = 0; i < 8; ++i) sum += kWeights[i] * (routing[static_cast<std::size_t>(i)] - '0');
  return (10 - sum % 10) % 10;
}

class DirectDepositWindow : public ChildForm {
 public:
  using ChildForm::ChildForm;
  using ChildForm::Run;

  std::unique_ptr<fw::BrowseClass> list;
  std::uint8_t DirectDepositTF = 0, PreNotificationTF = 0;
  std::string FullAmountAccount;
  struct Account {
    std::string bank, account, type;
    std::uint32_t id;
  };
  std::vector<Account> accounts;
  int ddFeq = 0, groupFeq = 0, fullFeq = 0, closeFeq = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P245$WINDOW"));
    W().bindUse("?DirectDepositTF", ui::bind(DirectDepositTF));
    W().bindUse("?PreNotificationTF", ui::bind(PreNotificationTF));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    CloseResponse = fw::RequestCompleted;
    w.caption = "Direct Deposit Info for " + PRE.FullName.clip();
    ddFeq = w.feq("?DirectDepositTF");
    groupFeq = w.feq("?Group1");
    fullFeq = w.feq("?FullAmountAccount");
    closeFeq = w.feq("?Close");
    FillBankList();
    list = std::make_unique<fw::BrowseClass>(
        *this, PRDD.file(),
        fw::BrowseDesc{.list = "?AccountList", .select = "", .updateProcedure = kAccountForm, .stripe = true});
    list->AddSortOrder(&PRDD.KEYEMPLOYEEID);
    list->AddRange("PRDD:EmployeeID", PRE.file().fieldRef("EmployeeID"));
    list->AddField("PRDD:BankName");
    list->AddField("PRDD:Routing");
    list->AddField("PRDD:Account");
    list->AddField("PRDD:Type");
    list->Init();
    DirectDepositTF = PRE.DirectDeposit != 0 ? 1 : 0;
    PreNotificationTF = PRE.DirectDeposit != 1 ? 1 : 0;
    w.setDisable(groupFeq, DirectDepositTF == 0);
    LoadAccounts();
    if (!PRE.DirectDepAccountNumber.clip().empty()) {
      const std::string wanted = PRE.DirectDepAccountNumber.clip();
      for (std::size_t i = 0; i < accounts.size(); ++i)
        if (std::to_string(accounts[i].id) == wanted) {
          FullAmountAccount = accounts[i].bank;
          w[fullFeq].selected = static_cast<long>(i) + 1;
        }
    }
    w.display(0);
    OpenChild("UpdateDirectDeposit", {"?PRE:VoucherPassword"}, "html/PR_Employees.htm#pr_direct_deposit_information__button_",
              {list->ListControl});
    return rc;
  }

  // The full-amount drop list: the employee's accounts; the chosen one stays chosen.
  void LoadAccounts() {
    accounts.clear();
    const PRDDEP_Record keep = PRDD.record();
    const std::uint16_t emp = PRE.EmployeeID;
    db::clear(PRDD);
    PRDD.EmployeeID = emp;
    if (db::set(PRDD.KEYEMPLOYEEID, PRDD.KEYEMPLOYEEID))
      while (db::next(PRDD) && PRDD.EmployeeID == emp)
        accounts.push_back({PRDD.BankName.clip(), PRDD.Account.clip(), PRDD.Type.clip(), PRDD.RecordID});
    PRDD.record() = keep;
    ui::Control& c = W()[fullFeq];
    c.rows = ui::rowsFrom([this] { return static_cast<long>(accounts.size()); },
                          [this](long row, int field) -> std::string {
                            if (row < 1 || row > static_cast<long>(accounts.size())) return {};
                            const Account& a = accounts[static_cast<std::size_t>(row - 1)];
                            return field == 1 ? a.bank : field == 2 ? a.account : a.type;
                          });
    c.selected = 0;
    const std::string chosen = PRE.DirectDepAccountNumber.clip();
    for (std::size_t i = 0; i < accounts.size(); ++i)
      if (std::to_string(accounts[i].id) == chosen) c.selected = static_cast<long>(i) + 1;
    W().display(fullFeq);
  }

  // After the account form: the drop list shows what it added, changed or deleted. An account taking
  // the full amount that is gone is no longer chosen, so no pay is sent to a deleted account.
  int Run(int number, int request) override {
    const int rc = ChildForm::Run(number, request);
    LoadAccounts();
    const std::string chosen = PRE.DirectDepAccountNumber.clip();
    if (!chosen.empty() && std::none_of(accounts.begin(), accounts.end(), [&](const Account& a) {
          return std::to_string(a.id) == chosen;
        })) {
      PRE.DirectDepAccountNumber.clear();
      FullAmountAccount.clear();
      W().display(0);
    }
    return rc;
  }

  void TakeFullAmountAccount() {
    const long row = W().choice(fullFeq);
    if (row < 1 || row > static_cast<long>(accounts.size())) return;
    const Account& a = accounts[static_cast<std::size_t>(row - 1)];
    PRE.DirectDepAccountNumber = std::to_string(a.id);
    FullAmountAccount = a.bank;
  }

  int TakeNewSelection() override {
    if (Field() == fullFeq) TakeFullAmountAccount();
    return ChildForm::TakeNewSelection();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == fullFeq) TakeFullAmountAccount();
    if (f == ddFeq) {
      W().setDisable(groupFeq, DirectDepositTF == 0);
      W().display(0);
    }
    if (f && f == closeFeq) {
      Update();
      if (PRE.DirectDepositFullAmt == 0 || !PRE.DirectDepAccountNumber.clip().empty()) {
        W().post(ui::Event::CloseWindow);
      } else {
        ui::Message("Select an account for the direct deposit |of the full payment amount.", "Please Supply Account",
                    ui::Icon::Information);
        Select(fullFeq);
      }
      return fw::Level::Notify;
    }
    return ChildForm::TakeAccepted();
  }

  int TakeCloseEvent() override {
    Update();
    if (PRE.DirectDepositFullAmt != 0 && FullAmountAccount.empty()) {
      ui::Message("Select an account for the direct deposit of the full payment amount.", "Please Supply Account",
                  ui::Icon::Information);
      Select(fullFeq);
      return fw::Level::Notify;
    }
    PRE.DirectDeposit = DirectDepositTF == 0 ? 0 : PreNotificationTF != 0 ? 2 : 1;
    return ChildForm::TakeCloseEvent();
  }
};

class AccountForm : public ChildForm {
 public:
  using ChildForm::ChildForm;
  int bankFeq = 0, routingFeq = 0, accountFeq = 0, lookupFeq = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P277$QUICKWINDOW"));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    bankFeq = w.feq("?PRDD:BankName");
    routingFeq = w.feq("?PRDD:Routing");
    accountFeq = w.feq("?PRDD:Account");
    lookupFeq = w.feq("?LookupBank");
    if (Request == fw::InsertRecord) w.caption = "Adding";
    else if (Request == fw::ChangeRecord) w.caption = "Changing";
    else if (Request == fw::ViewRecord) w.caption = "View Record";
    FirstField = bankFeq;
    AddF2("?PRDD:BankName", "?LookupBank");
    AddCaseEntry("?PRDD:BankName", "PRDD:BankName");
    w.display(0);
    OpenChild("UpdatePRDDep", {"?PRDD:BankName", "?PRDD:Routing", "?PRDD:Account"}, "UpdatePRDDep");
    return rc;
  }

  void PrimeFields() override { PRDD.Type = "C"; }

  // A required entry left blank: the clerk is told which and taken there.
  bool Missing(int feq, const char* what) {
    ui::Message(std::string("Please enter the ") + what + ".", "Required Field Missing", ui::Icon::Information);
    Select(feq);
    return true;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f && f == routingFeq) {
      W().update(routingFeq);
      const std::string routing = PRDD.Routing.clip();
      if (!routing.empty() && !routingNumberValid(routing)) {
        ui::Message("The Routing Number must be 9 numeric digits in length", "Invalid Number", ui::Icon::Information);
        Select(routingFeq);
        return fw::Level::Notify;
      }
      // A wrong check digit: a bank refuses the entry in its file. Told when the number is typed (not
      // again in the OK pass); the user may keep it.
      if (!routing.empty() && !InAcceptAll()) {
        const int check = routingCheckDigit(routing);
        if (check != routing[8] - '0' &&
            ui::Message("The check digit of routing number " + routing + " is " + routing.substr(8) +
                            ", but its first eight digits call for " + std::to_string(check) +
                            ".|A bank refuses an entry with this routing number in its file.||Keep this routing number?",
                        "Routing Number Check Digit", ui::Icon::Exclamation, ui::Button::Yes | ui::Button::No,
                        ui::Button::No) != ui::Button::Yes) {
          Select(routingFeq);
          return fw::Level::Notify;
        }
      }
    }
    if (f && f == lookupFeq) {
      Update();
      SetBankListChoice({});
      LookupBank();
      const BankListRow chosen = BankListChoice();
      if (!chosen.BQName.empty()) {
        PRDD.BankName = chosen.BQName.substr(0, 40);
        PRDD.Routing = chosen.BQRouting;
      }
      W().display(0);
      return fw::Level::Notify;
    }
    if (f && f == OkControl && Request != fw::ViewRecord && Request != fw::DeleteRecord) {
      Update();
      if (PRDD.BankName.clip().empty() && Missing(bankFeq, "bank name")) return fw::Level::Notify;
      if (PRDD.Routing.clip().empty() && Missing(routingFeq, "ABA routing number")) return fw::Level::Notify;
      if (PRDD.Account.clip().empty() && Missing(accountFeq, "account number")) return fw::Level::Notify;
    }
    return ChildForm::TakeAccepted();
  }
};

class BankLookupWindow : public ChildForm {
 public:
  using ChildForm::ChildForm;
  fw::QueueListClass list;
  std::vector<BankListRow> rows;
  int listFeq = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P607$WINDOW"));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    listFeq = W().feq("?BankList");
    rows = BankListRows();
    list.Init(*this, listFeq);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto& r = list.Add();
      r.fields = {rows[i].BQName, rows[i].BQRouting};
      r.id = static_cast<long>(i) + 1;
    }
    list.Display();
    list.SelectRow(1);
    OpenChild("LookupBank", {}, "", {listFeq});
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if ((f == listFeq && KeyCode() == ui::Key::MouseLeft2) || (f && f == W().feq("?Select"))) {
      const long id = list.CurrentId();
      if (id >= 1 && id <= static_cast<long>(rows.size())) {
        SetBankListChoice(rows[static_cast<std::size_t>(id - 1)]);
        SetResponse(fw::RequestCompleted);
      }
      return fw::Level::Notify;
    }
    if (f && f == W().feq("?Cancel")) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    return ChildForm::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdateDirectDeposit() {
  using namespace cvnpr;
  if (!DepositAccountsReadable()) return;
  fw::WindowDesc d;
  d.procedure = "UpdateDirectDeposit";
  d.files = {&PRDD.file(), &PRE.file()};
  d.ok = "";
  d.cancel = "";
  d.procedures = {{kAccountForm, [] { UpdatePRDDep(); }}};
  DirectDepositWindow window(std::move(d));
  window.Run();
}

void UpdatePRDDep() {
  using namespace cvnpr;
  if (!DepositAccountsReadable()) return;
  fw::WindowDesc d;
  d.procedure = "UpdatePRDDep";
  d.primary = &PRDD.file();
  d.viewCaption = "View Record";
  d.historyKey = 734;
  d.history = {"?PRDD:BankName", "?PRDD:Routing", "?PRDD:Account", "?PRDD:Type", "?PRDD:YTD", "?PRDD:Current"};
  AccountForm form(std::move(d));
  form.Run();
}

void LookupBank() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "LookupBank";
  d.ok = "";
  d.cancel = "";
  BankLookupWindow window(std::move(d));
  window.Run();
}
