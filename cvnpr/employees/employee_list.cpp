// The employee list and picker (BrowsePREmp).
#include <map>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/key_navigation.h"
#include "cvnpr/frame/module.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/ini.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp);

namespace cvnpr {

DuplicateCheckList DuplicateCheckQueue;

void DuplicateCheckList::free() {
  filled_ = false;
  added_.clear();
  added_.shrink_to_fit();
}

namespace {
// A buffer of its own on the employee table: the form's PRE holds the employee being added.
struct EmployeeProbe {
  std::vector<unsigned char> record;
  db::File file;
  bool open;
  EmployeeProbe()
      : record(PRE.file().recordSize()),
        file(PRE.file().desc(), record.data(), PRE.file().name().c_str(), PRE.file().prefix().c_str()),
        open(db::open(file, db::kReadOnly)) {}
  ~EmployeeProbe() {
    if (open) db::close(file);
  }
};
}  // namespace

long DuplicateCheckList::records() const {
  long n = static_cast<long>(added_.size());
  if (filled_) {
    EmployeeProbe p;
    if (p.open) n += static_cast<long>(db::records(p.file));
  }
  return n;
}

bool DuplicateCheckList::find(const char* key, const char* field, const rt::Value& value, DuplicateCheckRow& found) const {
  if (!filled_) return false;
  EmployeeProbe p;
  if (!p.open) return false;
  db::clear(p.file);
  p.file.fieldRef(field).set(value);
  if (!db::get(db::Key(p.file, key))) return false;
  found.SSN = static_cast<std::int32_t>(p.file.fieldRef("SSN").get().toLong());
  found.FullName = std::string_view(p.file.fieldRef("FullName").get().toString()).substr(0, 40);
  found.DriverLicense = p.file.fieldRef("DriverLicense").get().toString();
  return true;
}

bool DuplicateCheckList::findSSN(std::int32_t ssn, DuplicateCheckRow& found) const {
  if (find("KEYSOCIALSECURITY", "SSN", rt::Value(static_cast<long long>(ssn)), found)) return true;
  for (const auto& r : added_)
    if (r.SSN == ssn) {
      found = r;
      return true;
    }
  return false;
}

bool DuplicateCheckList::findLicense(std::string_view licence, DuplicateCheckRow& found) const {
  if (find("KEYDRIVERLICENSE", "DriverLicense", rt::Value(std::string(licence)), found)) return true;
  for (const auto& r : added_)
    if (rt::compareClipped(r.DriverLicense.view(), licence) == 0) {
      found = r;
      return true;
    }
  return false;
}

thread_local SearchRequestGroup SearchRequest;
std::uint8_t EmployeeSelectionMode = 0;

std::string EmployeeListName() {
  std::string name = PRE.LastName.clip() + ", ";
  if (!PRE.PreferredName.clip().empty()) {
    name += PRE.PreferredName.clip();
  } else {
    name += PRE.FirstName.clip();
    std::string middle = rt::left(PRE.Middle.view());
    if (!rt::clip(middle).empty()) name += " " + middle.substr(0, 1) + ".";
  }
  name += " " + PRE.Suffix.clip();
  return rt::clip(name).substr(0, 50);
}

ui::CellColours EmployeeStatusColours() {
  if (PRE.Status != 0) return {};
  if (static_cast<long>(PRE.TerminationDate) == 0) return {0x008000, -1, 0x00FF00, -1};
  return {0x0000FF, -1, 0x8080FF, -1};
}

std::string EmployeeListIniFile() { return AutoEntryFolderFor(INIPATH.clip()) + "Corvane.ini"; }

namespace {

constexpr std::string_view kSection = "Tessaly Corvane";
constexpr std::string_view kKey = "PREmployees";
constexpr std::string_view kFilter =
    "((ShowActive=1 AND PRE:Status=1) OR (ShowInactive=1 AND PRE:Status=0 AND PRE:TerminationDate=0) OR "
    "(ShowTerminated=1 AND PRE:Status=0 AND PRE:TerminationDate>0))";

// One filter digit of the INI value: "1" ticks, anything else (missing, "0", a letter) does not.
std::uint8_t digit(const std::string& v, std::size_t i) {
  return static_cast<std::uint8_t>(i < v.size() && v[i] == '1' ? 1 : 0);
}

class EmployeeList;

class EmployeeBrowse : public fw::BrowseClass {
 public:
  EmployeeBrowse(EmployeeList& wm, db::File& f, fw::BrowseDesc d);
  void SetQueueRecord() override;
  void TakeSelect() override;
  int Open() override;
  void PrimeRecord() override;
  void ResetFromFile() override { FillAt(PRE.file().currentPosition()); }
  void ResetFromBuffer() override { FillAt(0); }
  void ChooseStatusRange();
  void FillAt(long long row);
  // The statuses the ticked boxes can let through, as a range of PRE:Status (low above high: none),
  // and the termination dates of the employees of status 0 shown (0: inactive, from 1: terminated).
  long StatusLow = 0, StatusHigh = 1, TermLow = 0, TermHigh = kLastDate;
  static constexpr long kLastDate = 0x7FFFFFFF;
  long kActive = 1, kNotActive = 0;   // fixed limits (a range holds references)
  std::map<std::string, long> classColours;   // the DROPLIST colours of classifications read so far
  EmployeeList* owner;
};

class EmployeeHeader : public fw::SortHeaderClass {
 public:
  std::string ColumnOrder(int column, bool descending) override {
    const char* d = descending ? "-" : "+";
    if (column == 1) return std::string(d) + "UPPER(PRE:LastName)," + d + "UPPER(PRE:FirstName)," + d + "UPPER(PRE:Middle)";
    if (column == 8) return std::string(d) + "UPPER(PRE:PayType)";   // the pay type shown: "Hourly" before "Salary"
    return SortHeaderClass::ColumnOrder(column, descending);
  }
};

class EmployeeList : public FramedWindow {
 public:
  explicit EmployeeList(fw::WindowDesc d) : FramedWindow(std::move(d)) {}

  std::uint8_t ShowActive = 1, ShowInactive = 1, ShowTerminated = 1;
  rt::FString<50> EmpName;
  rt::FString<10> PayType;
  std::int32_t ListSSN = 0;  // the social security number column: 0 for an executive the user may not see
  EmployeeBrowse list{*this, PRE.file(), {.updateProcedure = 1, .stripe = true}};
  EmployeeHeader header;
  fw::WindowResizeClass resizer;
  bool mayChange = false, iniRead = false, bound = false;
  int idField = 0;
  int searchFeq = 0, envelopeFeq = 0, emailFeq = 0, sendToFeq = 0, trainingFeq = 0;

  int Init() override;
  int Kill() override;
  int TakeEvent() override;
  int TakeAccepted() override;
  void Reset(bool force = false) override;

  bool CurrentEmployee();
  bool Refuse(const std::string& text, const std::string& caption) {
    ui::Beep();
    ui::Message(text, caption, ui::Icon::Exclamation);
    return true;
  }
  bool RefuseReadOnly() {
    return Refuse("Your user access level is insufficient to make changes to the Employee File.", "Access Denied");
  }
  bool RefuseExecutive(const char* what) {
    if (PRE.Executive != 1 || EXECPR != 0) return false;
    return Refuse("User " + USERID.clip() + " is not authorized to " + what + " this executive payroll record.",
                  "Access Denied");
  }
  void Search();
  bool BeforeInsert();
  void Delete();
  void Envelope();
  void Email();
  void SendTo();
  void RepairUtahTables();
  void LogUser(const std::string& text);
};

EmployeeBrowse::EmployeeBrowse(EmployeeList& wm, db::File& f, fw::BrowseDesc d)
    : BrowseClass(wm, f, std::move(d)), owner(&wm) {}

void EmployeeBrowse::SetQueueRecord() {
  owner->EmpName = EmployeeListName();
  // Every user sees and picks an executive employee, but without the executive right the row carries
  // neither the social security number nor how the employee is paid, so neither reaches Send To.
  // "Pay Type" is the employee's pay type (Hourly, Salary ...), whether or not it is deposited.
  const bool hidden = PRE.Executive == 1 && EXECPR == 0;
  owner->PayType = hidden ? "" : PRE.PayType.clip();
  owner->ListSSN = hidden ? 0 : PRE.SSN;
  const ui::CellColours c = EmployeeStatusColours();
  for (int col = 1; col <= 8; ++col) SetColours(col, c);
  std::string cls = PRE.Classification.clip();
  if (cls.empty()) return;
  auto it = classColours.find(cls);
  if (it == classColours.end()) {
    long colour = 0;
    if (DPL.file().isOpen()) {
      db::clear(DPL);
      DPL.FieldName = "PRE Classification";
      if (db::set(DPL.KEYFIELDNAME, DPL.KEYFIELDNAME))
        while (db::next(DPL) && DPL.FieldName.clip() == "PRE Classification")
          if (DPL.StringVal.clip() == cls) {
            colour = DPL.Color;
            break;
          }
    }
    it = classColours.emplace(cls, colour).first;
  }
  if (it->second != 0) SetColours(3, {c.fg, it->second, c.selFg, -1});
}

void EmployeeBrowse::TakeSelect() {
  if (!owner->CurrentEmployee()) return;
  BrowseClass::TakeSelect();
  // The row handed to the caller carries no more than the list showed: an executive's social
  // security number stays with the users who hold the executive right.
  if (PRE.Executive == 1 && EXECPR == 0) PRE.SSN = 0;
}

// The filter decides which rows show; the ranges only spare reading the rows it would refuse, so
// the store drops them before they are read. One status (only active, or only inactive and
// terminated) or none is read by the status key, whose order within a status is the name order;
// both statuses are read by the name key. Inactive (no termination date) and terminated employees
// differ by a range of the termination date; with active employees too, each kind shown is one
// alternative.
void EmployeeBrowse::ChooseStatusRange() {
  const bool active = owner->ShowActive == 1, inactive = owner->ShowInactive == 1,
             terminated = owner->ShowTerminated == 1, notActive = inactive || terminated;
  StatusLow = active && !notActive ? 1 : 0;
  StatusHigh = notActive && !active ? 0 : 1;
  if (!active && !notActive) StatusLow = 1, StatusHigh = 0;
  TermLow = inactive ? 0 : 1;
  TermHigh = terminated ? kLastDate : 0;
  if (sorts_.empty()) return;
  Sort& s = sorts_.front();
  s.ranges.clear();
  // A column-header order reads by its own terms: a range on the status would only make the
  // database sort the rows of that status.
  if (s.isReplaced) {
    s.key = PRE.KEYEMPLOYEENAME.index();
    return;
  }
  const Range activeRows{"PRE:Status", rt::Ref::of(kActive), rt::Ref::of(kActive), 1};
  if (active && notActive) {
    s.key = PRE.KEYEMPLOYEENAME.index();
    if (inactive && terminated) return;
    s.ranges = {activeRows, Range{"PRE:Status", rt::Ref::of(kNotActive), rt::Ref::of(kNotActive), 2},
                Range{"PRE:TerminationDate", rt::Ref::of(TermLow), rt::Ref::of(TermHigh), 2}};
    return;
  }
  s.key = PRE.KEYSTATUSNAME.index();
  s.ranges.push_back(Range{"PRE:Status", rt::Ref::of(StatusLow), rt::Ref::of(StatusHigh)});
  if (notActive && !(inactive && terminated))
    s.ranges.push_back(Range{"PRE:TerminationDate", rt::Ref::of(TermLow), rt::Ref::of(TermHigh)});
}

int EmployeeBrowse::Open() {
  ChooseStatusRange();
  return BrowseClass::Open();
}

// The list from the buffer's employee (row: its position, 0 for its values alone). Read by the status
// key, an employee of another status than the one shown places the list where its name would be.
void EmployeeBrowse::FillAt(long long row) {
  ChooseStatusRange();
  db::File& f = PRE.file();
  std::string pos(reinterpret_cast<const char*>(f.record()), f.recordSize());
  static const std::size_t statusAt = f.desc().fields[static_cast<std::size_t>(f.desc().findField("Status"))].offset;
  if (StatusLow == StatusHigh) pos[statusAt] = static_cast<char>(StatusLow);
  pos.append(reinterpret_cast<const char*>(&row), sizeof(row));
  Close();
  FillFrom(pos, true);
}

// A new employee starts cleared: the status range is no value to prime it with.
void EmployeeBrowse::PrimeRecord() {
  if (!sorts_.empty()) sorts_.front().ranges.clear();   // set again when the list is read next
  BrowseClass::PrimeRecord();
}

int EmployeeList::Init() {
  (void)cvnpremp_templates();
  Errors = &cvnpr::Errors();
  const std::uint16_t callerEmployee = PRE.EmployeeID;   // the employee the caller holds
  int rc = WindowManager::Init();
  if (rc != fw::Level::Benign) return rc;
  ui::Window& w = W();

  std::string v = rt::getIni(kSection, kKey, "", EmployeeListIniFile());
  if (!rt::clip(v).empty()) {
    ShowActive = digit(v, 0);
    ShowInactive = digit(v, 1);
    ShowTerminated = digit(v, 2);
  }
  iniRead = true;

  rt::pushBind();
  bound = true;
  rt::bind("ShowActive", ShowActive);
  rt::bind("ShowInactive", ShowInactive);
  rt::bind("ShowTerminated", ShowTerminated);
  rt::bind("EmpName", EmpName);
  rt::bind("LOC:PayType", PayType);
  w.bindUse("?ShowActive", ui::bind(ShowActive));
  w.bindUse("?ShowInactive", ui::bind(ShowInactive));
  w.bindUse("?ShowTerminated", ui::bind(ShowTerminated));
  searchFeq = w.feq("?Search");
  envelopeFeq = w.feq("?Envelope");
  emailFeq = w.feq("?Email");
  sendToFeq = w.feq("?SendTo");
  trainingFeq = w.feq("?Training");

  list.AddSortOrder(&PRE.KEYEMPLOYEENAME);
  list.AddLocator(std::make_unique<fw::IncrementalLocatorClass>("?Locator", "PRE:LastName"));
  list.AddStep(std::make_unique<fw::StepAlphaClass>());
  list.SetFilter(kFilter);
  list.AddResetField(rt::Ref::of(ShowActive));
  list.AddResetField(rt::Ref::of(ShowInactive));
  list.AddResetField(rt::Ref::of(ShowTerminated));
  list.AddField(rt::Ref::of(EmpName));
  for (const char* f : {"PRE:EmployeeID", "PRE:Classification", "PRE:ExternalID", "PRE:Phone", "PRE:Email"})
    list.AddField(f);
  list.AddField(rt::Ref::of(ListSSN));
  list.AddField(rt::Ref::of(PayType));
  for (const char* f : {"PRE:FirstName", "PRE:LastName", "PRE:Middle", "PRE:FullName", "PRE:Status",
                        "PRE:TerminationDate", "PRE:PreferredName", "PRE:Email2", "PRE:Suffix"})
    list.AddField(f);

  // Window placement and size.
  w.x = STARTX;
  w.y = STARTY;
  if (OPENMAX == 1 && MAXHEIGHT > 0) w.height = MAXHEIGHT;
  list.Init();
  if (list.Popup.Items()) list.Popup.AddSeparator();
  list.Popup.AddItemMimic("SendTo", *this, sendToFeq, "SendTo");
  header.Init(*this, list);
  const auto& cols = w[list.ListControl].format.columns;
  idField = cols.size() > 1 ? cols[1].field : 0;

  // The user's right to change employees.
  db::clear(USR);
  USR.UserID = USERID.clip();
  if (db::get(USR.KEYUSERID)) {
    mayChange = USR.EmployeeAccess != 0;
  } else {
    // a user removed from the company since he signed on is told that, not that his row is missing
    const std::string error = rt::error();
    if (const std::string removed = fw::SignedOnUserRefusal(); !removed.empty())
      ui::Message(removed, "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
    else
      ui::Message(error + " Getting User Record", "Employees", ui::Icon::Exclamation);
    mayChange = false;
  }

  w.setFocus(list.ListControl);
  RepairUtahTables();
  // A picker opens on the employee the caller holds, except employee 1 when the report settings'
  // selection mode is off: that list starts at its top.
  const bool fromTop = callerEmployee == 0 || (EmployeeSelectionMode == 0 && callerEmployee == 1);
  if (Request == fw::SelectRecord && !fromTop) {
    db::clear(PRE);
    PRE.EmployeeID = callerEmployee;
    if (db::get(PRE.KEYEMPLOYEEID)) list.ResetFromFile();
  }
  list.UpdateBuffer();
  DuplicateCheckQueue.free();
  frame.Open(*this, {list.ListControl});
  // The list grows with the window; the panel and its check boxes stay on top, the buttons at the bottom.
  resizer.Init(*this, fw::Resize::LockXPos | fw::Resize::FixBottom | fw::Resize::LockSize);
  resizer.SetStrategy("?Panel", fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::ConstantRight | fw::Resize::LockHeight);
  for (const char* c : {"?Search", "?Locator", "?ShowActive", "?ShowInactive", "?ShowTerminated"})
    resizer.SetStrategy(c, fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::LockSize);
  resizer.SetStrategy("?List", fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::ConstantRight |
                                   fw::Resize::ConstantBottom);
  for (const char* c : {"?Insert", "?Change", "?Delete", "?Close", "?Help"})
    resizer.SetStrategy(c, fw::Resize::FixRight | fw::Resize::FixBottom | fw::Resize::LockSize);
  Reset(false);
  return rc;
}

int EmployeeList::Kill() {
  if (iniRead) {
    std::string digits{static_cast<char>('0' + ShowActive), static_cast<char>('0' + ShowInactive),
                       static_cast<char>('0' + ShowTerminated)};
    rt::putIni(kSection, kKey, digits, EmployeeListIniFile());
    iniRead = false;
  }
  DuplicateCheckQueue.free();
  int rc = FramedWindow::Kill();
  if (bound) rt::popBind();
  bound = false;
  return rc;
}

void EmployeeList::Reset(bool force) {
  WindowManager::Reset(force);
  if (HasWindow() && sendToFeq) W().setDisable(sendToFeq, list.Records() == 0);
}

// The highlighted employee, read again by its number: false (with the runtime's message and the list
// refreshed) when the row went away since the list showed it.
bool EmployeeList::CurrentEmployee() {
  long sel = list.Selected();
  if (sel == 0) return false;
  long id = std::atol(list.Cell(sel, idField).c_str());
  db::clear(PRE);
  PRE.EmployeeID = static_cast<std::uint16_t>(id);
  if (db::get(PRE.KEYEMPLOYEEID)) return true;
  ui::Message(rt::error() + " Getting PREmp Record", "Employees", ui::Icon::Exclamation);
  list.ResetQueue(true);
  return false;
}

int EmployeeList::TakeEvent() {
  if (frame.TakeEvent()) return fw::Level::Notify;
  if (Event() == ui::Event::AlertKey) {
    if (KeyCode() == ui::Key::F2 && searchFeq) {
      Press(searchFeq);
      return fw::Level::Notify;
    }
  }
  return WindowManager::TakeEvent();
}

int EmployeeList::TakeAccepted() {
  const int f = Field();
  if (f == 0) return WindowManager::TakeAccepted();
  if (f == list.InsertControl) {
    if (!mayChange) RefuseReadOnly();
    else if (BeforeInsert()) return WindowManager::TakeAccepted();
    return fw::Level::Notify;
  }
  if (f == list.ChangeControl) {
    if (!mayChange) RefuseReadOnly();
    else if (CurrentEmployee() && !RefuseExecutive("change")) return WindowManager::TakeAccepted();
    return fw::Level::Notify;
  }
  if (f == list.DeleteControl) {
    if (!mayChange) RefuseReadOnly();
    else Delete();
    return fw::Level::Notify;
  }
  if (f == searchFeq) Search();
  else if (f == envelopeFeq) Envelope();
  else if (f == emailFeq) Email();
  else if (f == sendToFeq) SendTo();
  else if (f == trainingFeq) {
    PLAYTRAINING("PREmpEnt");
    PressKeyInto(W(), ui::Key::Tab);
  } else {
    return WindowManager::TakeAccepted();
  }
  return fw::Level::Notify;
}

void EmployeeList::Search() {
  SearchRequest.EmployeeID = 0;
  SearchRequest.ShowActive = ShowActive;
  SearchRequest.ShowInactive = ShowInactive;
  SearchPREmp();
  if (SearchRequest.EmployeeID == 0) return;
  db::clear(PRE);
  PRE.EmployeeID = static_cast<std::uint16_t>(SearchRequest.EmployeeID);
  if (db::get(PRE.KEYEMPLOYEEID)) list.ResetFromFile();
  else ui::Message(rt::error() + " Getting PREmp Record", "Employees", ui::Icon::Exclamation);
}

// Before the form inserts: the stray row numbered 0 goes, and the duplicate list is filled.
bool EmployeeList::BeforeInsert() {
  db::clear(PRE);
  PRE.EmployeeID = 0;
  if (db::get(PRE.KEYEMPLOYEEID)) db::del(PRE);
  if (DuplicateCheckQueue.empty()) DuplicateCheckQueue.fill();
  return true;
}

void EmployeeList::Delete() {
  if (!CurrentEmployee() || RefuseExecutive("delete")) return;
  const std::uint16_t id = PRE.EmployeeID;
  db::clear(PRP);
  PRP.EmployeeID = id;
  PRP.EarningsYear = static_cast<std::uint16_t>(rt::year(rt::today()));
  if (db::get(PRP.KEYEMPLOYEEYEAR) && !PRP.YTDFedGrossUser.value().isZero()) {
    Refuse("This employee has been paid wages during the current calendar year.  The employee cannot be deleted "
           "while these wages exist.  The employee can be marked 'Inactive' and deleted after payroll year-end "
           "processing has been completed.",
           "Cannot Delete Employee");
    return;
  }
  db::clear(PRTR);
  PRTR.EmployeeID = id;
  if (db::get(PRTR.KEYEMPLOYEEID)) {
    const std::string refusal =
        "This employee cannot be deleted while posted payroll transactions exist in the Payroll Transaction file.  "
        "Once all posted transactions for this employee have been purged from the file, the employee can be "
        "deleted.";
    ui::Beep();
    if (PRE.Status == 1) {
      if (ui::Message(refusal + "||Would you like to mark this employee INACTIVE at this time?",
                      "Mark Employee Inactive?", ui::Icon::Question, "&Yes|&No") == 1) {
        db::clear(PRE);
        PRE.EmployeeID = id;
        bool ok = db::get(PRE.KEYEMPLOYEEID);
        if (ok) {
          PRE.Status = 0;
          ok = db::put(PRE);
        }
        if (!ok) ui::Message(rt::error() + " Saving PREmp Record", "Employees", ui::Icon::Exclamation);
        list.ResetFromFile();
      }
    } else {
      ui::Message(refusal, "Cannot Delete Employee", ui::Icon::Exclamation);
    }
    return;
  }
  if (ui::Message("Are you sure you want to delete the highlighted employee?", "Confirm Delete", ui::Icon::Question,
                  "&Yes|&No") != 1)
    return;
  const std::string fullName = PRE.FullName.clip();
  EmployeeDeleteConfirmed = true;
  list.Ask(fw::DeleteRecord);
  EmployeeDeleteConfirmed = false;
  // The log row follows the employee only when his row is really gone (his attachments went with it).
  db::clear(PRE);
  PRE.EmployeeID = id;
  if (db::get(PRE.KEYEMPLOYEEID) || rt::errorCode() != 35) return;
  if (GLO.LOGUSERACTIVITY == 2) LogUser("Deleted Employee (" + std::to_string(id) + ") " + fullName);
}

void EmployeeList::LogUser(const std::string& text) {
  db::clear(USL);
  if (!db::primeAutoNumber(USL.KEYRECORDID)) return;
  USL.UserID = USERID.clip();
  USL.Date = rt::today();
  USL.Time = rt::clock();
  USL.Area = "PR Employees";
  USL.Text = text;
  db::add(USL);
}

void EmployeeList::Envelope() {
  if (!CurrentEmployee()) return;
  std::string owner = "PREmp";
  owner.resize(10, ' ');
  REPORTFILTER = owner + std::to_string(PRE.EmployeeID);
  BROWSEENVELOPE();
}

void EmployeeList::Email() {
  if (!CurrentEmployee()) return;
  const std::string e1 = PRE.Email.clip(), e2 = PRE.Email2.clip();
  const bool ok1 = e1.find('@') != std::string::npos, ok2 = e2.find('@') != std::string::npos;
  std::string address;
  if (ok1 && ok2) {
    int pick = ui::Message("1.   " + e1 + "|2.   " + e2, "Send email to which address?", ui::Icon::Question,
                           "Email &1|Email &2|&Cancel");
    if (pick == 1) address = e1;
    else if (pick == 2) address = e2;
    else return;
  } else if (ok1 || ok2) {
    address = ok1 ? e1 : e2;
  } else {
    ui::Message("Please enter a valid email address.", "Unable to Send Email", ui::Icon::Exclamation);
    return;
  }
  REPORTFILTER = "Email to " + PRE.FullName.clip() + " <" + address + ">";
  SENDEMAILMESSAGE();
}

void EmployeeList::SendTo() {
  if (list.Records() == 0) return;
  // Send To sends every row the filter lets through, read one at a time: the list keeps its page.
  ui::Window& w = W();
  data::SendToRequest req;
  req.Version = 2;
  req.Header = w.caption;
  req.CallingModule = &DuplicateCheckQueue;
  req.Options = 0;
  req.Format = w[list.ListControl].format.text;
  req.ListControl = list.ListControl;
  req.Rows = list.StreamRows();
  SendTo_Window(w[list.ListControl], 528, req, 0);
}

void EmployeeList::RepairUtahTables() {
  auto rowsOf = [](const char* state, std::vector<long long>* zeroRows, std::uint16_t* single,
                   std::uint16_t* married) {
    db::clear(PRTT);
    PRTT.StateID = state;
    if (!db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID)) return;
    while (db::next(PRTT) && PRTT.StateID.clip() == state) {
      const std::string name = PRTT.TableName.clip();
      if (zeroRows && PRTT.TableID == 0 && (name == "Single" || name == "Married")) zeroRows->push_back(db::position(PRTT));
      if (single && name == "Single") *single = PRTT.TableID;
      if (married && name == "Married") *married = PRTT.TableID;
    }
  };
  std::vector<long long> zero;
  rowsOf("UT", &zero, nullptr, nullptr);
  if (zero.empty()) return;
  std::uint16_t usSingle = 0, usMarried = 0;
  rowsOf("US", nullptr, &usSingle, &usMarried);
  std::uint16_t utSingle = 0, utMarried = 0;
  db::clear(PRES);
  PRES.StateID = "UT";
  if (db::set(PRES.KEYSTATEID, PRES.KEYSTATEID))
    while ((utSingle == 0 || utMarried == 0) && db::next(PRES) && PRES.StateID.clip() == "UT") {
      if (PRES.TaxTable == 0) continue;
      db::clear(PRE);
      PRE.EmployeeID = PRES.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) continue;
      if (PRE.TaxTable == usSingle) utSingle = PRES.TaxTable;
      else if (PRE.TaxTable == usMarried) utMarried = PRES.TaxTable;
    }
  if (utSingle == 0 && utMarried == 0) return;
  for (long long p : zero) {
    if (!db::getPosition(PRTT, p)) continue;
    const std::string name = PRTT.TableName.clip();
    if (name == "Single" && utSingle != 0) PRTT.TableID = utSingle;
    else if (name == "Married") PRTT.TableID = utMarried;
    else continue;
    if (!db::put(PRTT)) ui::Message(rt::error() + " Saving PRTaxTbl", "Employees", ui::Icon::Exclamation);
  }
}

}  // namespace
}  // namespace cvnpr

void BrowsePREmp() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "BrowsePREmp";
  d.templateFile = "cvnpr$cvnpremp";
  d.label = "P1$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&DPL.file(), &IMG.file(), &PRE.file(), &PRTT.file(), &USR.file(), &USL.file(),
             &PRTR.file(), &PRTH.file(), &PRES.file(), &PRP.file()};
  d.procedures[1] = [] { CallExport("UpdatePREmp"); };
  EmployeeList wm(std::move(d));
  wm.Run();
}
