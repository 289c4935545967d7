// The test windows: a form with a lookup, a list and picker, a department picker, a ranged child list.
#include "platform/rt/expr.h"
#include "platform/ui/template.h"
#include "tests/framework/fixture.h"

CVN_WINDOW_TEMPLATES(fwtest, "fwtest", R"TPL(
window FORM "Employee" at(0,0,200,120)
  prompt "&Last:" at(4,4,30,10)
  entry @s20 at(40,4,80,10) use(?FWE:LastName) required
  entry @s20 at(40,16,80,10) use(?FWE:FirstName)
  entry @s4 at(40,28,30,10) use(?FWE:DeptCode) upper
  button "..." at(72,28,12,10) use(?LookupDept)
  entry @n9.2 at(40,40,40,10) use(?FWE:Rate)
  button "&OK" at(100,100,40,14) use(?OK) default
  button "Cancel" at(150,100,40,14) use(?Cancel)
end
window LIST "Employees" at(0,0,300,200)
  entry @s20 at(4,4,80,10) use(?Locator)
  check "Show all" at(100,4,60,10) use(?ShowAll) values("1","0")
  list at(4,20,290,120) use(?List) format("80L(2)|M~Name~@s20@40R(2)|M~ID~@n6@80L(2)|M~First~@s20@")
  button "&Select" at(4,150,40,14) use(?Select)
  button "&Insert" at(50,150,40,14) use(?Insert)
  button "&Change" at(96,150,40,14) use(?Change)
  button "&Delete" at(142,150,40,14) use(?Delete)
  button "Close" at(200,150,40,14) use(?Close) std(close)
end
window DEPTS "Departments" at(0,0,200,150)
  list at(4,4,190,100) use(?List) format("30L(2)~Code~@s4@80L(2)~Name~@s20@")
  button "&Select" at(4,120,40,14) use(?Select)
  button "Close" at(100,120,40,14) use(?Close) std(close)
end
window LINES "Lines" at(0,0,200,150)
  list at(4,4,190,100) use(?List) format("30R(2)~Line~@n4@50R(2)~Amount~@n9.2@")
  button "&Insert" at(4,120,40,14) use(?Insert)
  button "&Change" at(50,120,40,14) use(?Change)
  button "&Delete" at(96,120,40,14) use(?Delete)
  button "Close" at(150,120,40,14) use(?Close) std(close)
end
window LINEFORM "Line" at(0,0,120,60)
  entry @n9.2 at(4,4,40,10) use(?FWL:Amount)
  button "&OK" at(4,40,40,14) use(?OK) default
  button "Cancel" at(60,40,40,14) use(?Cancel)
end
)TPL")

namespace fwtest {

namespace {

class EmpForm : public fw::WindowManager {
 public:
  using WindowManager::WindowManager;
  fw::LookupFieldClass dept;
  int Init() override {
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    dept.Init(*this, {.entry = "?FWE:DeptCode", .button = "?LookupDept", .table = &FWD.file(), .key = "KEYCODE",
                      .keyField = "Code", .picker = 1});
    return rc;
  }
  int TakeAccepted() override {
    if (Field() == Feq("?FWE:DeptCode")) ++(InAcceptAll() ? trace().passAccepts : trace().userAccepts);
    if (Field() == Feq("?FWE:Rate") && InAcceptAll() && trace().refuseInPass) {
      Select(Field());
      return fw::Level::Notify;
    }
    if (Field() == OkControl) trace().changedAtSave = RecordChanged();
    return WindowManager::TakeAccepted();
  }
};

class EmpBrowse : public fw::BrowseClass {
 public:
  using BrowseClass::BrowseClass;
  void SetQueueRecord() override {
    ++loaded;
    if (FWE.Status == 0) SetColours(1, {0x008000, -1, 0x00FF00, -1});
  }
  void TakePopupItem(const std::string& name) override { trace().popupItem = name + ":" + std::to_string(Records()); }
  static inline thread_local long loaded = 0;
};

class EmpList : public fw::WindowManager {
 public:
  using WindowManager::WindowManager;
  EmpBrowse list{*this, FWE.file(), {.updateProcedure = 1, .stripe = true}};
  fw::SortHeaderClass header;
  long showAll = 1;
  int Init() override {
    rt::pushBind();
    rt::bind("ShowAll", showAll);
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    W().bindUse("?ShowAll", ui::bind(showAll));
    list.AddSortOrder(&FWE.KEYNAME);
    list.AddLocator(std::make_unique<fw::IncrementalLocatorClass>("?Locator", "FWE:LastName"));
    list.AddStep(std::make_unique<fw::StepAlphaClass>());
    list.AddSortOrder(&FWE.KEYEMPLOYEEID);
    list.SetFilter("ShowAll=1 OR FWE:Status=1");
    list.AddResetField(rt::Ref::of(showAll));
    list.AddField("FWE:LastName");
    list.AddField("FWE:EmployeeID");
    list.AddField("FWE:FirstName");
    list.Popup.AddItem("Send List Contents To...", "SendTo");
    list.Init();
    header.Init(*this, list);
    return rc;
  }
  int Kill() override {
    int rc = WindowManager::Kill();
    rt::popBind();
    return rc;
  }
};

}  // namespace

void UpdateFwEmp() {
  fw::WindowDesc d;
  d.procedure = "UpdateFwEmp";
  d.templateFile = "fwtest";
  d.label = "FORM";
  d.primary = &FWE.file();
  d.files = {&FWD.file()};
  d.insertCaption = "Adding a Employee";
  d.changeCaption = "Changing a Employee";
  d.viewCaption = "View Record";
  d.historyKey = 734;
  d.history = {"?FWE:LastName", "?FWE:FirstName", "?FWE:DeptCode"};
  d.cancelAction = 2;
  d.procedures[1] = SelectFwDept;
  EmpForm wm(std::move(d));
  wm.Run();
}

void BrowseFwEmp() {
  fw::WindowDesc d;
  d.procedure = "BrowseFwEmp";
  d.templateFile = "fwtest";
  d.label = "LIST";
  d.files = {&FWE.file()};
  d.procedures[1] = UpdateFwEmp;
  EmpList wm(std::move(d));
  wm.Run();
}

long listLoads() { return EmpBrowse::loaded; }
void resetListLoads() { EmpBrowse::loaded = 0; }

void SelectFwDept() {
  fw::WindowManager wm({.procedure = "SelectFwDept", .templateFile = "fwtest", .label = "DEPTS", .files = {&FWD.file()}});
  fw::BrowseClass list(wm, FWD.file());
  list.AddSortOrder(&FWD.KEYCODE);
  list.AddField("FWD:Code");
  list.AddField("FWD:Name");
  wm.Run();
}

void BrowseFwLine() {
  fw::WindowManager wm({.procedure = "BrowseFwLine", .templateFile = "fwtest", .label = "LINES",
                        .files = {&FWL.file()}, .procedures = {{1, UpdateFwLine}}});
  fw::BrowseClass list(wm, FWL.file(), {.updateProcedure = 1});
  list.AddSortOrder(&FWL.KEYEMPLINE);
  list.AddRange("FWL:EmployeeID", rt::Ref::of(FWE.EmployeeID));
  list.AddField("FWL:Line");
  list.AddField("FWL:Amount");
  wm.Run();
}

void UpdateFwLine() {
  fw::WindowManager wm({.procedure = "UpdateFwLine", .templateFile = "fwtest", .label = "LINEFORM",
                        .primary = &FWL.file()});
  wm.Run();
}

}  // namespace fwtest
