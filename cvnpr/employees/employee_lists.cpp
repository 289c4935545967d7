// The employee form's tab lists and their buttons.
#include "cvnpr/employees/employee_lists.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/exports.h"
#include "cvnpr/yearend/yearend.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/suite/attachment_list.h"
#include "platform/suite/edit_currency.h"
#include "platform/suite/image_info.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"

namespace cvnpr {
namespace {

// A list whose rows compute some of their columns.
class EmpListBrowse : public fw::BrowseClass {
 public:
  using fw::BrowseClass::BrowseClass;
  // Called for a row as the list builds it, after which the bound column variables are read. A
  // list that sets no hook, such as the documents or the years, shows just its file fields.
  std::function<void(EmpListBrowse&)> onRow;
  void SetQueueRecord() override {
    if (onRow) onRow(*this);
  }
};

// One line of a figure list. The same row serves both lists, and the fringe list leaves the month
// unused because its format has no column for it.
struct EmpFigureRow {
  std::string text;
  rt::Decimal month, q1, q2, q3, q4, year;
};

constexpr long kButtonFace = 0x8000000F;
// The payment history's voided rows and the swatch of their legend: a pale rose (red in the low byte).
constexpr long kEmpVoidedColour = 0xC8C8FF;

// The rows of a figure list (federal or fringe figures) as its format numbers its fields: the first
// column shows the description, the others the figures in order (the month first where the list has
// it), and the columns' colour fields band the rows: the button face behind even rows, else the list's
// own colours.
void empShowFigureRows(ui::Control& c, const std::vector<EmpFigureRow>& rows, bool withMonth) {
  // The two field numbers of a list column, taken from the control's format. A colour field of 0
  // marks a column without colours, and the test below skips it.
  struct Column {
    int field, colourField;
  };
  std::vector<Column> columns;
  for (const ui::ListColumn& col : c.format.columns) columns.push_back({col.field, col.colours ? col.colourField : 0});
  // The rows are held by reference and counted afresh on each call, so the vector must outlive the
  // control's use of it and may be refilled in place. The column table is copied into the closure,
  // because the local one ends with this function.
  c.rows = ui::rowsFrom([&rows] { return static_cast<long>(rows.size()); },
                        [&rows, columns, withMonth](long row, int field) -> std::string {
                          const EmpFigureRow& r = rows[static_cast<std::size_t>(row - 1)];
                          // The order here is what the column arithmetic below relies on: index 0
                          // is the month, 1 to 4 the quarters and 5 the year.
                          const rt::Decimal* const figures[] = {&r.month, &r.q1, &r.q2, &r.q3, &r.q4, &r.year};
                          for (std::size_t k = 0; k < columns.size(); ++k) {
                            const Column& col = columns[k];
                            // A coloured column owns four consecutive fields, and the second of
                            // them is the background. With a colour field of 2, fields 2 to 5 are
                            // colours: on row 4 field 3 gives the button face, while on row 3 it
                            // gives -1, as the other three do on both rows.
                            if (col.colourField && field >= col.colourField && field < col.colourField + 4)
                              return std::to_string(field == col.colourField + 1 && row % 2 == 0 ? kButtonFace : -1L);
                            if (field != col.field) continue;
                            if (k == 0) return r.text;
                            // Column 0 is the text, so column 1 maps to index 0 (the month) in a
                            // list with a month and to index 1 (the first quarter) in one without.
                            // The year at index 5 is thus column 6 or column 5, and a column
                            // beyond it shows as empty.
                            const std::size_t figure = withMonth ? k - 1 : k;
                            return figure < 6 ? figures[figure]->toString(2) : std::string();
                          }
                          return {};
                        });
}

// Queue rows count from 1, so the loop runs up to and including the record count. The search is
// linear and is made again for each history row the list builds.
bool empTagged(const rt::Queue<TAGQUE_Row>& q, std::int32_t id) {
  for (long i = 1; i <= q.records(); ++i)
    if (q.row(i).TAGPTR == id) return true;
  return false;
}
bool empTagged2(const rt::Queue<TAGQUE2_Row>& q, std::int32_t id) {
  for (long i = 1; i <= q.records(); ++i)
    if (q.row(i).TAGPTR2 == id) return true;
  return false;
}

}  // namespace

// Holds the lists and the variables their columns are bound to. The lists keep references to these
// members and the row hooks capture the Impl itself, so it must stay at one address for as long as
// the lists live; the owner therefore keeps it behind a pointer.
struct EmployeeLists::Impl {
  fw::WindowManager* wm = nullptr;
  int request = 0;
  std::unique_ptr<EmpListBrowse> ded, years, states, locals, docs, notes, deps, hist, pay;
  suite::AttachmentList attach;
  std::vector<EmpFigureRow> federal, fringes;
  // Runs parallel to the fringe rows: entry i is the fringe ID of row i. Both are cleared and
  // appended to together, and the fringe view button relies on this to turn a chosen row into an
  // ID.
  std::vector<std::uint32_t> fringeIds;
  // computed columns
  std::string dedType, dedName, dedRate, depName, tagMark, bellMark, voidMark, postedLabel, paidLabel;
  std::map<std::uint16_t, std::string> periodLabels;   // the ledger's fiscal periods by number, read once
  // Scratch figures shared by the localities, deductions and states lists. They belong to
  // whichever row was computed last, so each of those row hooks must set all five before its row
  // is stored.
  rt::Decimal f1, f2, f3, f4, fy, hours;
  int sheet = 0, fedList = 0, fringeList = 0;
  bool railroad = false;   // the company is a railroad employer: the Tier II rows show
  int moveUp = 0, moveDown = 0, moveTop = 0, moveBottom = 0, viewFringe = 0, previewW2 = 0;
  int noteTag = 0, noteTagAll = 0, noteUntag = 0, histTag = 0, histTagAll = 0, histUntag = 0;
  int notePrint = 0, depPrint = 0, histPrint = 0;
  struct SendTo {
    EmpListBrowse* list;
    int button;
    const char* title;
  };
  std::vector<SendTo> sendTos;

  std::unique_ptr<EmpListBrowse> make(ui::Window& w, db::File& f, const db::Key* key, const char* rangeField,
                                      const char* list, const char* pre, int procedure, bool loaded = false) {
    // The button names are built from the prefix, so "Ded" gives "?DedInsert", "?DedChange" and
    // "?DedDelete". A null prefix leaves all three empty, and the caller then fills in the ones
    // its list has, which must happen before the list's Init.
    fw::BrowseDesc d{.list = list, .select = "", .insert = pre ? std::string("?") + pre + "Insert" : "",
                     .change = pre ? std::string("?") + pre + "Change" : "",
                     .del = pre ? std::string("?") + pre + "Delete" : "", .updateProcedure = procedure,
                     .fileLoaded = loaded, .stripe = true};
    (void)w;
    auto b = std::make_unique<EmpListBrowse>(*wm, f, d);
    b->AddSortOrder(key);
    // The range is tied to the employee record's own field by reference, which limits the list to
    // the rows of the employee on the form.
    if (rangeField) b->AddRange(rangeField, PRE.file().fieldRef("EmployeeID"));
    return b;
  }

  // The label of the ledger's fiscal period `number` ("" for none).
  const std::string& periodLabel(std::uint16_t number) {
    // Period 0 and unknown numbers both return this one empty string. It is static because the
    // function returns a reference, which must outlast the call.
    static const std::string none;
    if (number == 0) return none;
    if (periodLabels.empty()) {
      fw::FileManager& glf = fw::access(GLF);
      if (glf.TryOpen() == fw::Level::Benign) {
        // The ledger period buffer is shared with the rest of the program, so the record found
        // there is put back once the periods have been read.
        const GLFISCAL_Record keep = GLF.record();
        db::clear(GLF);
        if (db::set(GLF.KEYFISCALPERIODUP))
          while (db::next(GLF.file())) periodLabels[GLF.FiscalPeriod] = GLF.Label.clip();
        GLF.record() = keep;
        glf.Close();
      }
      // An empty map means "not read yet", so this entry is needed even when the file could not be
      // opened or held no periods. Without it, each payment row with a period number would try the
      // file again.
      periodLabels[0] = std::string();   // read: the periods are not read again for every row
    }
    const auto it = periodLabels.find(number);
    return it == periodLabels.end() ? none : it->second;
  }

  void figures(const char* q1, const char* q2, const char* q3, const char* q4, const char* year, db::File& f,
               bool found) {
    // Without a year record the figures must be zeroed here, because the variables still hold
    // those of the row computed before this one.
    if (!found) {
      f1 = f2 = f3 = f4 = fy = rt::Decimal(0);
      return;
    }
    f1 = f.fieldRef(q1).get().toDecimal();
    f2 = f.fieldRef(q2).get().toDecimal();
    f3 = f.fieldRef(q3).get().toDecimal();
    f4 = f.fieldRef(q4).get().toDecimal();
    fy = f.fieldRef(year).get().toDecimal();
  }
  void addFigureFields(EmpListBrowse& b) {
    // The fields are added as quarters 1 to 4 and then the year, so the formats of the three lists
    // that call this must number their columns in that order.
    for (rt::Decimal* d : {&f1, &f2, &f3, &f4, &fy}) b.AddField(rt::Ref::of(*d));
  }
};

EmployeeLists::EmployeeLists() : d_(std::make_unique<Impl>()) {}
EmployeeLists::~EmployeeLists() = default;

void EmployeeLists::Init(fw::WindowManager& wm, int request) {
  Impl& d = *d_;
  d.wm = &wm;
  d.request = request;
  ui::Window& w = wm.W();
  {
    // The company settings are read through the shared buffer, which is restored afterwards. If no
    // record can be read the flag stays false, because the payroll type is tested last in the
    // chain.
    const SYSTEMS_Record keep = SYS.record();
    db::clear(SYS);
    d.railroad = db::set(SYS.file()) && db::next(SYS.file()) && SYS.PayrollType == 1;
    SYS.record() = keep;
  }
  d.sheet = w.feq("?Sheet");
  d.fedList = w.feq("?FedList");
  d.fringeList = w.feq("?FringeList");
  d.moveUp = w.feq("?DedMoveUp");
  d.moveDown = w.feq("?DedMoveDown");
  d.moveTop = w.feq("?DedMoveTop");
  d.moveBottom = w.feq("?DedMoveBottom");
  d.viewFringe = w.feq("?ViewPriorFringe");
  d.previewW2 = w.feq("?PreviewW2");
  d.noteTag = w.feq("?NoteTag");
  d.noteTagAll = w.feq("?NoteTagAll");
  d.noteUntag = w.feq("?NoteUntagAll");
  d.histTag = w.feq("?HistTag");
  d.histTagAll = w.feq("?HistTagAll");
  d.histUntag = w.feq("?HistUntagAll");
  d.notePrint = w.feq("?NotePrint");
  d.depPrint = w.feq("?DepPrint");
  d.histPrint = w.feq("?HistPrint");

  // localities, history, dependents, documents, notes, deductions, attachments, years, payments, states
  d.locals = d.make(w, PREL.file(), &PREL.KEYEMPLOYEEID, "PREL:EmployeeID", "?LocalList", "Local", 16);
  d.locals->AddField("PREL:LocalityID");
  d.locals->AddField("PREL:MTDLocalGross");
  d.addFigureFields(*d.locals);
  d.locals->AddField("PREL:RecordID");
  // The list's own file has the month's gross but not the quarters, so these come from the yearly
  // record for the same employee, locality and current year. Each row built this way leaves the
  // yearly file's buffer on that row's record, or on the key values when none is found.
  d.locals->onRow = [&d](EmpListBrowse&) {
    PRPL.EmployeeID = PREL.EmployeeID;
    PRPL.LocalityID = PREL.LocalityID.clip();
    PRPL.EarningsYear = CURRENTYEAR;
    d.figures("Q1LocalGrossUser", "Q2LocalGrossUser", "Q3LocalGrossUser", "Q4LocalGrossUser", "YTDLocalGrossUser",
              PRPL.file(), db::get(PRPL.KEYEMPLOYEELOCALITYYEAR));
  };

  d.hist = d.make(w, PREH.file(), &PREH.KEYEMPLOYEEID, "PREH:EmployeeID", "?HistList", "Hist", 17);
  d.hist->AddField(rt::Ref::of(d.tagMark));
  d.hist->AddField("PREH:Date");
  d.hist->AddField("PREH:Type");
  d.hist->AddField("PREH:UserID");
  d.hist->AddField("PREH:NewWage");
  d.hist->AddField("PREH:Description");
  d.hist->AddField("PREH:Memo");
  d.hist->AddField("PREH:RecordID");
  d.hist->onRow = [&d](EmpListBrowse& b) {
    const bool tagged = empTagged(TAGQUE, static_cast<std::int32_t>(PREH.RecordID));
    d.tagMark = tagged ? "*" : "";
    b.SetIcon(1, tagged ? 2 : 1);
  };

  d.deps = d.make(w, PREP.file(), &PREP.KEYEMPLOYEEID, "PREP:EmployeeID", "?DepList", "Dep", 18);
  d.deps->AddField(rt::Ref::of(d.depName));
  d.deps->AddField("PREP:Relationship");
  d.deps->AddField("PREP:BirthDate");
  d.deps->AddField("PREP:Comments");
  d.deps->AddField("PREP:RecordID");
  d.deps->onRow = [&d](EmpListBrowse&) {
    // The initial is added with its full stop only when there is one: "Ann", "B" and "Lee" give
    // "Ann B. Lee", and without the initial "Ann Lee".
    d.depName = PREP.FirstName.clip() + " ";
    if (!PREP.MiddleInitial.clip().empty()) d.depName += PREP.MiddleInitial.clip() + ". ";
    d.depName += PREP.LastName.clip();
  };

  d.docs = d.make(w, EXP.file(), &EXP.KEYEMPLOYEEID, "EXP:EmployeeID", "?DocList", "Doc", 19);
  d.docs->AddField("EXP:Document");
  d.docs->AddField("EXP:ExpireDate");
  d.docs->AddField("EXP:ExpireID");

  d.notes = d.make(w, NOTE.file(), &NOTE.KEYEMPLOYEEID, "NOTE:EmployeeID", "?NoteList", "Note", 20);
  d.notes->AddField(rt::Ref::of(d.tagMark));
  d.notes->AddField(rt::Ref::of(d.bellMark));
  d.notes->AddField("NOTE:Date");
  d.notes->AddField("NOTE:Heading");
  d.notes->AddField("NOTE:Note");
  d.notes->AddField("NOTE:RecordID");
  // The tag column variable is shared with the history list, so it is set to either the mark or
  // empty on each row. The bell shows for a note whose reminder type is not zero.
  d.notes->onRow = [&d](EmpListBrowse& b) {
    const bool tagged = empTagged2(TAGQUE2, static_cast<std::int32_t>(NOTE.RecordID));
    d.tagMark = tagged ? "*" : "";
    d.bellMark = NOTE.RemindType != 0 ? "!" : "";
    b.SetIcon(1, tagged ? 2 : 1);
    b.SetIcon(2, NOTE.RemindType != 0 ? 3 : 1);
  };

  d.ded = d.make(w, PRED.file(), &PRED.KEYEMPLOYEEPRIORITY, "PRED:EmployeeID", "?DedList", "Ded", 21);
  d.ded->desc.headerSort = false;   // the priority order, which the move buttons change, stays shown
  d.ded->AddField(rt::Ref::of(d.dedType));
  d.ded->AddField(rt::Ref::of(d.dedName));
  d.ded->AddField(rt::Ref::of(d.dedRate));
  d.addFigureFields(*d.ded);
  d.ded->AddField("PRED:RecordID");
  d.ded->onRow = [&d](EmpListBrowse&) {
    // The deduction record is copied on entry and put back at the end, so the lookups and
    // formatting in between cannot alter the row the list is reading.
    const PREMPD_Record keep = PRED.record();
    PRD.DedNumber = PRED.DedNumber;
    const bool def = db::get(PRD.KEYDEDNUMBER);
    d.dedType = def && PRD.SeparateAPLineItems != 0 ? "Employer Accrual" : "Standard Deduction";
    // The employee's row keeps 20 characters of the name: the deduction's own name is shown whole.
    d.dedName = def ? PRD.Description.clip() : PRED.DedDescription.clip();
    // The type is tested as a prefix, so "Percent of Gross" is shown as a percentage while a type
    // with the word further along is shown as an amount. A deduction whose definition is not found
    // also falls to the amount format. The result is then cut to ten characters.
    const double rate = PRED.Rate;
    if (def && PRD.Type.clip().rfind("Percent", 0) == 0)
      d.dedRate = rt::clip(rt::format(rt::Value(rate), "@n7.2~%~"));
    else
      d.dedRate = EDITCURRENCY(rt::Decimal::fromDouble(rate, 2), "Amount", "");
    d.dedRate = d.dedRate.substr(0, 10);
    PRPD.EmployeeID = PRED.EmployeeID;
    PRPD.DedNumber = PRED.DedNumber;
    PRPD.EarningsYear = CURRENTYEAR;
    d.figures("Quarter1User", "Quarter2User", "Quarter3User", "Quarter4User", "YearUser", PRPD.file(),
              db::get(PRPD.KEYEMPLOYEEDEDYEAR));
    PRED.record() = keep;
  };

  d.attach.Init(wm,
                {.type = "PREmp",
                 .id = [] { return static_cast<unsigned long>(PRE.EmployeeID); },
                 .caption = [] { return "Employee (" + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip(); },
                 .owner = "this employee"},
                {.layoutHeight = 330}, 22, request == fw::ViewRecord);

  // The years list passes no prefix, since it has insert and change buttons but no delete button.
  // It is also created as file loaded, unlike the other lists made here.
  d.years = d.make(w, PRP.file(), &PRP.KEYEMPLOYEEYEAR, "PRP:EmployeeID", "?YearList", nullptr, 24, true);
  d.years->desc.insert = "?YearInsert";
  d.years->desc.change = "?YearChange";
  d.years->desc.stripe = false;
  d.years->AddField("PRP:EarningsYear");
  d.years->AddField("PRP:RecordID");

  d.pay = d.make(w, PRTR.file(), &PRTR.KEYEMPLOYEEID, "PRTR:EmployeeID", "?PayList", nullptr, 23);
  d.pay->desc.change = "?PayView";
  // Orders the employee's payments by descending transaction number, so the highest number comes
  // first.
  d.pay->AppendOrder("-PRTR:TransID");
  d.pay->AddField(rt::Ref::of(d.voidMark));
  d.pay->AddField("PRTR:PeriodEndDate");
  d.pay->AddField(rt::Ref::of(d.postedLabel));
  d.pay->AddField("PRTR:CheckDate");
  d.pay->AddField("PRTR:CheckNo");
  d.pay->AddField(rt::Ref::of(d.paidLabel));
  d.pay->AddField(rt::Ref::of(d.hours));
  d.pay->AddField("PRTR:GrossPay");
  d.pay->AddField("PRTR:NetPay");
  d.pay->AddField("PRTR:TransID");
  d.pay->onRow = [&d](EmpListBrowse& b) {
    // The total is not a stored field of the check: 40 regular, 5 overtime and 2 premium hours
    // show as 47.
    d.hours = PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value();
    d.voidMark = PRTR.Voided ? "V" : "";
    // The labels of the periods the check was posted and paid in, as the check keeps them; a check
    // kept without them (posted before the labels were kept) shows its periods' labels by number.
    d.postedLabel = PRTR.FPPostedLabel.blank() ? d.periodLabel(PRTR.FPPosted) : PRTR.FPPostedLabel.clip();
    d.paidLabel = PRTR.FPPaidLabel.blank() ? d.periodLabel(PRTR.FPPaid) : PRTR.FPPaidLabel.clip();
    b.SetIcon(1, PRTR.Voided ? 1 : 0);
    // a voided check and its reversal (both marked voided) in the legend's colour
    const ui::CellColours colours = PRTR.Voided ? ui::CellColours{-1, kEmpVoidedColour, -1, -1} : ui::CellColours{};
    // Columns 2 to 9 run from the period end date to the net pay. Column 1, which carries the void
    // mark and its icon, and the transaction ID in column 10 keep their own colours.
    for (int col = 2; col <= 9; ++col) b.SetColours(col, colours);
  };
  // The legend's swatch beside "Timesheet has been voided": the colour of those rows.
  if (const int swatch = w.feq("?VoidIcon")) {
    w[swatch].bg = kEmpVoidedColour;
    w.display(swatch);
  }

  d.states = d.make(w, PRES.file(), &PRES.KEYEMPLOYEEID, "PRES:EmployeeID", "?StateList", "State", 25);
  d.states->AddField("PRES:StateID");
  d.states->AddField("PRES:MTDStateGross");
  d.addFigureFields(*d.states);
  d.states->AddField("PRES:RecordID");
  d.states->onRow = [&d](EmpListBrowse&) {
    PRPS.EmployeeID = PRES.EmployeeID;
    PRPS.StateID = PRES.StateID.clip();
    PRPS.EarningsYear = CURRENTYEAR;
    d.figures("Q1StateGrossUser", "Q2StateGrossUser", "Q3StateGrossUser", "Q4StateGrossUser", "YTDStateGrossUser",
              PRPS.file(), db::get(PRPS.KEYEMPLOYEESTATEYEAR));
  };

  // Init comes after the sort orders, fields, button names and row hooks have been set, so a new
  // list must be fully described above before it is added here. The attachment list is left out
  // because its own Init has already run.
  for (EmpListBrowse* b : {d.locals.get(), d.hist.get(), d.deps.get(), d.docs.get(), d.notes.get(), d.ded.get(),
                           d.years.get(), d.pay.get(), d.states.get()})
    b->Init();
  d.sendTos = {{d.locals.get(), w.feq("?LocalSendTo"), "Local Tax Setup for Employee ("},
               {d.docs.get(), w.feq("?DocSendTo"), "Expirations for Employee ("},
               {d.notes.get(), w.feq("?NoteSendTo"), "Notes for Employee ("},
               {d.deps.get(), w.feq("?DepSendTo"), "Dependents for Employee ("},
               {d.hist.get(), w.feq("?HistSendTo"), "Employment History for Employee ("}};
  if (request == fw::ViewRecord)
    for (int f : {d.moveUp, d.moveDown, d.moveTop, d.moveBottom, d.noteTag,
                  d.noteTagAll, d.noteUntag, d.histTag, d.histTagAll, d.histUntag})
      w.setDisable(f, true);
  // The fringe figures depend on the employee record alone. The federal figures below also need a
  // year record in the buffer, which is why the condition there calls UpdateBuffer: it is run for
  // loading the year, and both outcomes then fill the list.
  FillFringes(w);
  // The federal figures of the latest year the list shows first.
  if (d.years->Records() > 0 && d.years->UpdateBuffer()) FillFederal(w);
  else FillFederal(w);
}

std::vector<fw::BrowseClass*> EmployeeLists::ToolbarLists() const {
  // The localities and states lists are left out here, although the full set of list controls
  // below includes them.
  return {d_->hist.get(), d_->deps.get(), d_->docs.get(), d_->notes.get(),
          d_->ded.get(),  &d_->attach.Browse(), d_->years.get(), d_->pay.get()};
}

std::vector<int> EmployeeLists::ListControls() const {
  std::vector<int> v;
  for (EmpListBrowse* b : {d_->locals.get(), d_->hist.get(), d_->deps.get(), d_->docs.get(), d_->notes.get(),
                           d_->ded.get(), d_->years.get(), d_->pay.get(), d_->states.get()})
    if (b) v.push_back(b->ListControl);
  v.push_back(d_->attach.ListControl());
  v.push_back(d_->fedList);
  v.push_back(d_->fringeList);
  return v;
}

void EmployeeLists::MarkTabs(ui::Window& w) {
  const std::uint16_t id = PRE.EmployeeID;
  // Tests whether the file has a row for the employee by looking the ID up through the key. The
  // whole record buffer is copied aside and put back, because the lists on the form share these
  // buffers and must find them unchanged.
  auto has = [id](db::File& f, const db::Key& key, const char* field) {
    std::vector<unsigned char> keep(f.record(), f.record() + f.recordSize());
    db::clear(f);
    f.fieldRef(field).set(rt::Value(static_cast<long>(id)));
    const bool found = db::get(key, 1);
    std::copy(keep.begin(), keep.end(), f.record());
    return found;
  };
  // Weight 700 is bold and 400 regular. Both are set explicitly, so a tab loses its bold face when
  // its last row has been deleted and the tabs are marked again.
  auto bold = [&w](const char* tab, bool on) {
    if (int f = w.feq(tab)) w[f].font.style = on ? 700 : 400;
  };
  bold("?TabDocuments", has(EXP.file(), EXP.KEYEMPLOYEEID, "EmployeeID"));
  bold("?TabNotes", has(NOTE.file(), NOTE.KEYEMPLOYEEID, "EmployeeID") ||
                        has(PREP.file(), PREP.KEYEMPLOYEEID, "EmployeeID"));
  bold("?TabHistory", has(PREH.file(), PREH.KEYEMPLOYEEID, "EmployeeID"));
  bold("?TabAttachments", d_->attach.OwnerHasRows());
  // The send buttons follow the row counts in both directions, so this must run again after rows
  // are added or deleted. A button number of 0 is skipped.
  for (const auto& s : d_->sendTos)
    if (s.button) w.setDisable(s.button, s.list->Records() == 0);
}

void EmployeeLists::FillFederal(ui::Window& w) {
  Impl& d = *d_;
  d.federal.clear();
  const bool canada = COUNTRY.clip() == "Canada";
  // The month's figures are kept on the employee record and belong to the current year, so they
  // are shown only beside that year. With a current year of 2024 and 2023 chosen, the month column
  // shows zero while the quarters come from 2023. Checking the employee ID keeps another
  // employee's year, still in the buffer, out of the list.
  const bool current = PRP.EmployeeID == PRE.EmployeeID && PRP.EarningsYear == CURRENTYEAR;
  const bool have = PRP.EmployeeID == PRE.EmployeeID && PRP.EarningsYear != 0;
  auto add = [&](const char* us, const char* ca, rt::Decimal month, const char* figure, bool yearOnly) {
    EmpFigureRow r;
    // A null Canadian text means the row has the same name in both countries.
    r.text = canada && ca ? ca : us;
    r.month = current ? month : rt::Decimal(0);
    if (have && figure) {
      // The field names are composed from the figure's name: "RegHours" reads Q1RegHoursUser to
      // Q4RegHoursUser and then YTDRegHoursUser. A new row therefore needs a name for which all of
      // these fields exist, or just the yearly one when it is marked as year only.
      const std::string f = figure;
      if (!yearOnly) {
        r.q1 = PRP.file().fieldRef("Q1" + f + "User").get().toDecimal();
        r.q2 = PRP.file().fieldRef("Q2" + f + "User").get().toDecimal();
        r.q3 = PRP.file().fieldRef("Q3" + f + "User").get().toDecimal();
        r.q4 = PRP.file().fieldRef("Q4" + f + "User").get().toDecimal();
      }
      r.year = PRP.file().fieldRef("YTD" + f + "User").get().toDecimal();
    }
    d.federal.push_back(r);
  };
  add("Regular Hours", nullptr, PRE.MTDRegHours.value(), "RegHours", false);
  add("Overtime Hours", nullptr, PRE.MTDOvertimeHours.value(), "OvertimeHours", false);
  add("Premium Hours", nullptr, PRE.MTDPremiumHours.value(), "PremiumHours", false);
  add("Gross Pay", nullptr, PRE.MTDFedGross.value(), "FedGross", false);
  // Rows given a zero month, like this one, have no month figure taken from the employee record.
  add("Tips", nullptr, rt::Decimal(0), "Tips", false);
  add("Social Security Tips", "CPP Tips", rt::Decimal(0), "SSTips", false);
  add("Non-Taxable", nullptr, PRE.MTDOtherPay.value(), "OtherPay", false);
  add("Federal Tax", nullptr, PRE.MTDFedTax.value(), "FedTax", false);
  add("Social Security", "Canada Pension Plan (CPP)", PRE.MTDSocialSecurity.value(), "SocialSecurity", false);
  add("Medicare", "Employment Insurance (EI)", PRE.MTDMedicare.value(), "Medicare", false);
  add("Non-Social Security Wages", "Non-CPP Wages", rt::Decimal(0), "NonSS", true);
  add("Non-Medicare Wages", "Non-EI Wages", rt::Decimal(0), "NonMC", true);
  if (d.railroad) {
    add("Tier II Employee Portion", nullptr, rt::Decimal(0), "Tier2Emple", false);
    add("Tier II Employer Portion", nullptr, rt::Decimal(0), "Tier2Emplr", false);
  }
  empShowFigureRows(w[d.fedList], d.federal, true);
  w.display(d.fedList);
}

void EmployeeLists::FillFringes(ui::Window& w) {
  Impl& d = *d_;
  d.fringes.clear();
  d.fringeIds.clear();
  // Clearing the buffer and setting the employee ID starts the keyed read at that employee's first
  // row. The loop stops at the first row of another employee, so it depends on the key keeping one
  // employee's rows together.
  db::clear(PRPF);
  PRPF.EmployeeID = PRE.EmployeeID;
  if (db::set(PRPF.KEYEMPLOYEEID, PRPF.KEYEMPLOYEEID))
    while (db::next(PRPF) && PRPF.EmployeeID == PRE.EmployeeID) {
      const std::uint32_t id = PRPF.FringeID;
      // The file has a row per fringe and earnings year, while the list shows each fringe once. A
      // fringe with rows for 2022, 2023 and a current year of 2024 gets its line from the first
      // row met and its figures from the 2024 row. One with earlier years alone still gets a line,
      // so its history can be opened.
      auto it = std::find(d.fringeIds.begin(), d.fringeIds.end(), id);
      std::size_t i;
      if (it == d.fringeIds.end()) {
        EmpFigureRow r;
        PRF.FringeID = id;
        if (db::get(PRF.KEYFRINGEID)) r.text = PRF.Description.clip();
        d.fringes.push_back(r);
        d.fringeIds.push_back(id);
        i = d.fringes.size() - 1;
      } else {
        i = static_cast<std::size_t>(it - d.fringeIds.begin());
      }
      if (PRPF.EarningsYear == CURRENTYEAR) {
        EmpFigureRow& r = d.fringes[i];
        r.q1 = PRPF.Quarter1User.value();
        r.q2 = PRPF.Quarter2User.value();
        r.q3 = PRPF.Quarter3User.value();
        r.q4 = PRPF.Quarter4User.value();
        r.year = PRPF.YearUser.value();
      }
    }
  empShowFigureRows(w[d.fringeList], d.fringes, false);
  w.display(d.fringeList);
}

int EmployeeLists::AttachmentList() const { return d_->attach.ListControl(); }

// Maps a tab number to the insert button of the list on it. The numbers follow the sheet's tab
// order, so moving a tab means changing them here; 0 means the tab has no insert button to offer.
int EmployeeLists::InsertButtonOfTab(int tab) const {
  switch (tab) {
    case 4: return d_->ded->InsertControl;
    case 6: return d_->states->InsertControl;
    case 7: return d_->docs->InsertControl;
    case 8: return d_->notes->InsertControl;
    case 9: return d_->hist->InsertControl;
    case 10: return d_->attach.InsertControl();
    default: return 0;
  }
}

std::string EmployeeLists::AttachmentType(const std::string& path) { return suite::AttachmentList::TypeOf(path); }

void EmployeeLists::TakeDrop(fw::WindowManager&, const std::string& data) { d_->attach.TakeDrop(data); }

bool EmployeeLists::TakeEvent(fw::WindowManager& wm) {
  Impl& d = *d_;
  ui::Window& w = wm.W();
  // A double click on a fringe line presses the view button, so both ways of opening the history
  // run through the same code. Returning true reports the event as handled.
  if (wm.Event() == ui::Event::Accepted && wm.Field() == d.fringeList && wm.KeyCode() == ui::Key::MouseLeft2) {
    wm.Press(d.viewFringe);
    return true;
  }
  // A single click in the first column, where the tag mark stands, works as the tag button for
  // that row. It returns false, so the event still takes its normal course and the list's
  // selection is processed.
  if (wm.Event() == ui::Event::NewSelection && wm.Field() && w.column() == 1 &&
      (wm.Field() == d.notes->ListControl || wm.Field() == d.hist->ListControl) && wm.KeyCode() == ui::Key::MouseLeft) {
    wm.Press(wm.Field() == d.notes->ListControl ? d.noteTag : d.histTag);
    return false;
  }
  return false;
}

namespace {

template <class Q, class Row>
void empToggleTag(Q& q, std::int32_t id, std::int32_t Row::*member) {
  // A tagged ID is removed and an untagged one added, so an ID is in the queue at most once
  // through this path. The row must be fetched before it is deleted, since the delete acts on the
  // current row.
  for (long i = 1; i <= q.records(); ++i)
    if (q.row(i).*member == id) {
      q.get(i);
      q.del();
      return;
    }
  q.buffer().*member = id;
  q.add();
}

template <class Q, class Row>
void empTagAll(Q& q, EmpListBrowse& list, std::int32_t Row::*member, const char* idField) {
  ui::WaitCursor busy;
  // Emptying the queue first keeps rows that were already tagged from being added twice.
  q.free();
  // Reads the employee's rows from the file through a view of its own rather than from the rows
  // the list holds, so rows not loaded in the list are tagged as well. The list is refreshed
  // afterwards to show the marks.
  fw::ViewManager all(list.Primary());
  all.AddSortOrder(nullptr);
  all.AddRange(std::string(list.Primary().prefix()) + ":EmployeeID", PRE.file().fieldRef("EmployeeID"));
  if (all.Open() == fw::Level::Benign) {
    while (all.Next() == fw::Level::Benign) {
      q.buffer().*member = static_cast<std::int32_t>(list.Primary().fieldRef(idField).get().toLong());
      q.add();
    }
    all.Close();
  }
  list.ResetQueue(true);
}

}  // namespace

// Runs before the form's own handling of a pressed control. A result of -1 lets that handling go
// on, possibly after some preparation here; Notify ends it because the press has been dealt with
// or there was no row to act on.
int EmployeeLists::TakeAcceptedBefore(fw::WindowManager& wm, int f) {
  Impl& d = *d_;
  ui::Window& w = wm.W();
  if (f == d.moveUp || f == d.moveDown || f == d.moveTop || f == d.moveBottom) {
    if (d.ded->Records() == 0 || !d.ded->UpdateBuffer()) return fw::Level::Notify;
    // The ID is taken before the move, which may leave another record in the buffer. After a
    // successful move the row is read again by this ID, so the list is rebuilt around the
    // deduction that was moved and not the one it changed places with.
    const std::uint32_t id = PRED.RecordID;
    bool moved = f == d.moveUp ? MoveDeductionUp(id) : f == d.moveDown ? MoveDeductionDown(id)
                 : f == d.moveTop ? MoveDeductionToTop(id) : MoveDeductionToBottom(id);
    if (moved) {
      PRED.RecordID = id;
      db::get(PRED.KEYRECORDID);
      d.ded->ResetFromFile();
      wm.ForcedReset = true;
      wm.Reset(true);
    }
    return fw::Level::Notify;
  }
  if (f == d.ded->InsertControl || f == d.ded->ChangeControl) {
    // Gathers the numbers of the deductions the employee already has before the update procedure
    // opens. The walk uses the same buffer as the selected row, so that row is saved first and
    // restored, and -1 then lets the insert or change proceed.
    DeductionNumbers.clear();
    const PREMPD_Record keep = PRED.record();
    db::clear(PRED);
    PRED.EmployeeID = PRE.EmployeeID;
    if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
      while (db::next(PRED) && PRED.EmployeeID == PRE.EmployeeID) DeductionNumbers.push_back(static_cast<std::uint16_t>(PRED.DedNumber + 0));
    PRED.record() = keep;
    return -1;
  }
  // The print buttons leave their own word in this shared field, so it is emptied before a new
  // note is started.
  if (f == d.notes->InsertControl) JOBFIELD.clear();
  // The order of the tests matters: UpdateBuffer loads the selected history row, and only then
  // does its type say whether it is an automatic entry.
  if (f == d.hist->DeleteControl && d.hist->Records() > 0 && d.hist->UpdateBuffer() && PREH.Type.clip() == "Auto") {
    ui::Message("This automatic entry cannot be deleted.", "Cannot Delete", ui::Icon::Information);
    return fw::Level::Notify;
  }
  for (const auto& s : d.sendTos)
    if (f == s.button) {
      if (s.list->Records() == 0) return fw::Level::Notify;
      // Switches the list to holding all its rows, so that the export is not limited to those
      // loaded for display.
      s.list->SetFileLoaded(true);
      data::SendToRequest req;
      req.Version = 2;
      req.Header = std::string(s.title) + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip();
      req.CallingModule = &PRE;
      req.Format = w[s.list->ListControl].format.text;
      req.ListControl = s.list->ListControl;
      SendTo_Window(w[s.list->ListControl], 528, req, 0);
      return fw::Level::Notify;
    }
  // The attachment list answers with a negative number for a control that is not its own, and the
  // checks then continue below.
  if (int rc = d.attach.TakeAcceptedBefore(f); rc >= 0) return rc;
  if (f == d.previewW2) {
    if (d.years->Records() == 0 || !d.years->UpdateBuffer()) return fw::Level::Notify;
    // The preview's row is written back only when it was changed there, and never while the employee
    // is only looked at: a W-2 only looked at leaves nothing for Cancel to ask about.
    const PRPRIOR_Record shown = PRP.record();
    // its Print prints what is stored: not while this form holds changes its OK has not stored
    W2PreviewOf = wm.Request == fw::ViewRecord ? kW2PreviewOfViewed
                  : wm.ChangedSinceOpen()      ? kW2PreviewOfUnsaved
                                               : kW2PreviewAlone;
    // The preview takes no arguments: it works on the year record loaded above and on the mode set
    // just before. The mode is set back right after the call, so that a later opening from
    // elsewhere does not inherit it.
    CallExport("UpdatePRPriorW2");
    W2PreviewOf = kW2PreviewAlone;
    if (wm.Request == fw::ViewRecord) {
      PRP.record() = shown;
    } else if (std::memcmp(&shown, &PRP.record(), sizeof(PRPRIOR_Record)) != 0 && !db::put(PRP.file())) {
      ui::Message(rt::error() + " Saving PPRPrior");
    }
    return fw::Level::Notify;
  }
  return -1;
}

// Runs after the form has handled the control and passes the result it was given back unchanged.
int EmployeeLists::TakeAcceptedAfter(fw::WindowManager& wm, int f, int rc) {
  Impl& d = *d_;
  ui::Window& w = wm.W();
  // Choosing, adding or changing a year can alter what the federal list should show. The selected
  // year must be loaded into the buffer first, because the list is filled from there.
  if (f == d.years->ListControl || f == d.years->InsertControl || f == d.years->ChangeControl) {
    if (d.years->Records() > 0) d.years->UpdateBuffer();
    FillFederal(w);
  }
  if (f == d.viewFringe) {
    const long row = w.choice(d.fringeList);
    // The choice counts from 1, so row 3 is entry 2 of the ID list; a choice of 0 or one past the
    // end does nothing. The ID is also handed over in a shared variable, as the called view takes
    // no arguments.
    if (row >= 1 && static_cast<std::size_t>(row) <= d.fringeIds.size()) {
      PRF.FringeID = d.fringeIds[static_cast<std::size_t>(row - 1)];
      db::get(PRF.KEYFRINGEID);
      ModFringeID() = d.fringeIds[static_cast<std::size_t>(row - 1)];
      CallExport("ViewPRPriorF");
    }
  }
  // The tagged row is loaded first, because the record ID put in the queue is read from the file
  // buffer. Notes and history keep separate queues, so tagging in one leaves the other alone.
  if (f == d.noteTag || f == d.histTag) {
    EmpListBrowse& list = f == d.noteTag ? *d.notes : *d.hist;
    if (list.Records() > 0 && list.UpdateBuffer()) {
      if (f == d.noteTag) empToggleTag(TAGQUE2, static_cast<std::int32_t>(NOTE.RecordID), &TAGQUE2_Row::TAGPTR2);
      else empToggleTag(TAGQUE, static_cast<std::int32_t>(PREH.RecordID), &TAGQUE_Row::TAGPTR);
      list.ResetQueue(true);
    }
  }
  if (f == d.noteTagAll) empTagAll(TAGQUE2, *d.notes, &TAGQUE2_Row::TAGPTR2, "RecordID");
  if (f == d.histTagAll) empTagAll(TAGQUE, *d.hist, &TAGQUE_Row::TAGPTR, "RecordID");
  if (f == d.noteUntag || f == d.histUntag) {
    ui::WaitCursor busy;
    if (f == d.noteUntag) TAGQUE2.free();
    else TAGQUE.free();
    (f == d.noteUntag ? d.notes : d.hist)->ResetQueue(true);
  }
  if (f == d.notePrint || f == d.depPrint || f == d.histPrint) {
    wm.Update();
    // One print procedure serves the three lists and tells them apart by this word, with the
    // employee's number as the filter. Both must be set before it is called.
    JOBFIELD = f == d.notePrint ? "Employee" : f == d.depPrint ? "EmployeeD" : "EmployeeH";
    REPORTFILTER = std::to_string(PRE.EmployeeID);
    LIMITPRINTNOTES();
  }
  d.attach.TakeAcceptedAfter(f);
  return rc;
}

void EmployeeLists::ShowAttachmentPreview(fw::WindowManager&) { d_->attach.ShowPreview(); }

}  // namespace cvnpr
