// The W-2 of a year on a picture of the form (UpdatePRPriorW2): the figures of w2_figures.h, box 14
// and the state and local lines as the W-2 forms print them (w2_forms.h), the user's boxes 8, 10, 11,
// 13 and 14 and up to four box 12 codes of the user's own, edited in the PRP and PRE buffers, which
// the employee form writes back when they changed (the box 12 codes show in code order, which is not
// stored: a preview only looked at leaves the row as it was). Print prints the W-2 the forms make of the stored rows, and only when
// they are what the window shows: it writes nothing, so that no change is stored before the employee
// form's OK (nor kept after its Cancel) and no transaction is held while the W-2 prints.
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/returns/editions.h"
#include "cvnpr/yearend/w2_figures.h"
#include "cvnpr/yearend/w2_forms.h"
#include "cvnpr/yearend/yearend.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprye_prior);

namespace cvnpr {
namespace {

// The four user box 12 slots of the federal row, a to d.
struct yf_Slot {
  rt::FString<2>* code;
  rt::PDecimal<15, 2>* amount;
};
std::array<yf_Slot, 4> yf_UserSlots() {
  return {{{&PRP.W212aCode, &PRP.W212AAMOUNT},
           {&PRP.W212bCode, &PRP.W212BAMOUNT},
           {&PRP.W212cCode, &PRP.W212CAMOUNT},
           {&PRP.W212dCode, &PRP.W212DAMOUNT}}};
}

class yf_W2Preview : public ChildForm {
 public:
  using ChildForm::ChildForm;

  W2Figures fig;
  rt::Decimal fedWages, ssWages, mcWages;
  std::string employer3, employer4, employee3, employee4;
  std::array<std::string, 4> calcCode;
  std::array<rt::Decimal, 4> calcAmount;
  // Box 14 and boxes 15 to 20 as the W-2 forms print them (W2BoxesOf, W2YearLinesOf): the lines the
  // clerk left empty take the states' programs ("NYSDI", "NYPFL"), a locality its name ("NEW YORK CITY").
  std::array<std::string, 4> box14Desc;
  std::array<rt::Decimal, 4> box14Amount;
  std::vector<W2YearLine> stateLines, localLines;

  int Init() override {
    Errors = &cvnpr::Errors();
    SetWindow(ui::loadWindow(cvnprye_prior_templates(), "PRPriorW2$QUICKWINDOW"));
    ui::Window& w0 = W();
    w0.x = STARTX + 5;
    w0.y = STARTY;
    w0.bindUse("?FEDWAGES", ui::bindValue(fedWages));
    w0.bindUse("?SSWAGES", ui::bindValue(ssWages));
    w0.bindUse("?MCWAGES", ui::bindValue(mcWages));
    w0.bindUse("?EMPLOYERADDRESS3", ui::bindValue(employer3));
    w0.bindUse("?EMPLOYERADDRESS4", ui::bindValue(employer4));
    w0.bindUse("?EMPLOYEEADDRESS3", ui::bindValue(employee3));
    w0.bindUse("?EMPLOYEEADDRESS4", ui::bindValue(employee4));
    const char* letters = "ABCD";
    for (int i = 0; i < 4; ++i) {
      w0.bindUse(std::string("?BOX12") + letters[i] + "CODE", ui::bindValue(calcCode[static_cast<std::size_t>(i)]));
      w0.bindUse(std::string("?BOX12") + letters[i] + "AMOUNT", ui::bindValue(calcAmount[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i + 1);
      w0.bindUse("?BOX14" + n + "DESC", ui::bindValue(box14Desc[static_cast<std::size_t>(i)]));
      w0.bindUse("?BOX14" + n + "AMOUNT", ui::bindValue(box14Amount[static_cast<std::size_t>(i)]));
    }
    stored_ = PRP.record();
    Gather();
    shown_ = PRP.record();
    box13_ = {PRE.W213a, PRE.W213b, PRE.W213c};
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    if (db::set(SYS.file())) db::next(SYS.file());   // the employer's name and number as shown
    ShowSlots(w);
    // The entries the W-2 took in 2026 show for a year whose edition has them.
    const std::optional<W2Edition> edition = W2EditionOf(PRP.EarningsYear);
    const bool newBoxes = edition && edition->newCodes();
    GatherAsPrinted(newBoxes);
    ShowBox14(w);
    w.setHide(w.feq("?NewBoxes"), !newBoxes);
    if (newBoxes) w[w.feq("?Box14")].text = "14a Other";
    w[w.feq("?StateList")].rows = ui::rowsFrom([this] { return static_cast<long>(stateLines.size()); },
                                               [this](long row, int field) -> std::string {
                                                 const W2YearLine& l = stateLines[static_cast<std::size_t>(row - 1)];
                                                 switch (field) {
                                                   case 1: return l.state;
                                                   case 2: return l.stateTaxId;
                                                   case 3: return l.wages.toString(2);
                                                   default: return l.tax.toString(2);
                                                 }
                                               });
    w[w.feq("?LocalList")].rows = ui::rowsFrom([this] { return static_cast<long>(localLines.size()); },
                                               [this](long row, int field) -> std::string {
                                                 const W2YearLine& l = localLines[static_cast<std::size_t>(row - 1)];
                                                 switch (field) {
                                                   case 1: return l.localWages.toString(2);
                                                   case 2: return l.localTax.toString(2);
                                                   default: return l.localName;
                                                 }
                                               });
    w.display(0);
    OpenChild("UpdatePRPriorW2",
              {"?PRP:W212aCode", "?PRP:W212bCode", "?PRP:W212cCode", "?PRP:W212dCode", "?PRP:W214Desc",
               "?PRP:W214bDesc", "?PRP:W214cDesc"},
              "UpdatePRPriorW2");
    if (!fig.federalYearKnown) ui::Message(NoFederalYearText(fig.year), kNoFederalYearTitle, ui::Icon::Exclamation);
    if (!unplaced_.empty())
      ui::Message("Box 12 of the W-2 has four places; these codes have none: " + unplaced_ +
                      ".|Your own codes are kept as they were entered.",
                  "Too Many Box 12 Codes", ui::Icon::Exclamation);
    return rc;
  }

  int TakeAccepted() override {
    if (Field() && Field() == W().feq("?Print")) {
      PrintShown();
      return fw::Level::Notify;
    }
    if (Field() && Field() == W().feq("?Close")) {
      Update();
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return ChildForm::TakeAccepted();
  }

  // However the preview closes: the slots were packed in code order for the screen alone, so where the
  // clerk left them as shown the row gets back its slots as they were given, byte for byte, and a look
  // changes nothing the employee form would write or ask about (his other entries here stay as made).
  void KeepStoredSlots() {
    constexpr std::size_t from = offsetof(PRPRIOR_Record, W212aCode);
    constexpr std::size_t to = offsetof(PRPRIOR_Record, W212DAMOUNT) + sizeof(PRPRIOR_Record::W212DAMOUNT);
    static_assert(to - from == 4 * (sizeof(PRPRIOR_Record::W212aCode) + sizeof(PRPRIOR_Record::W212AAMOUNT)));
    auto* now = reinterpret_cast<unsigned char*>(&PRP.record());
    const auto* shown = reinterpret_cast<const unsigned char*>(&shown_);
    const auto* stored = reinterpret_cast<const unsigned char*>(&stored_);
    if (std::memcmp(now + from, shown + from, to - from) == 0) std::memcpy(now + from, stored + from, to - from);
  }

 private:
  std::string unplaced_;
  PRPRIOR_Record stored_{};                // the row as the preview was given it
  PRPRIOR_Record shown_{};                 // the row as first shown (its user box 12 slots re-packed)
  std::array<std::uint8_t, 3> box13_{};    // the employee's box 13 as first shown

  void Gather() {
    fig = W2FiguresOfBuffers();
    fedWages = fig.box1;
    ssWages = fig.box3;
    mcWages = fig.box5;
    employer3 = fig.employerAddress3;
    employer4 = fig.employerAddress4;
    employee3 = fig.employeeAddress3;
    employee4 = fig.employeeAddress4;
    std::array<yf_Slot, 4> slots = yf_UserSlots();
    bool userBeyond = false;
    for (std::size_t i = 4; i < fig.box12.size(); ++i) {
      userBeyond = userBeyond || fig.box12[i].manual;
      unplaced_ += (unplaced_.empty() ? "" : ", ") + fig.box12[i].code;
    }
    if (!userBeyond) {
      // Every user code finds a place: the user slots follow the sorted order.
      for (yf_Slot& s : slots) {
        *s.code = "";
        *s.amount = rt::Decimal(0);
      }
      for (std::size_t i = 0; i < 4 && i < fig.box12.size(); ++i) {
        const W2Box12Entry& e = fig.box12[i];
        if (e.manual) {
          *slots[i].code = e.code;
          *slots[i].amount = e.amount;
        } else {
          calcCode[i] = e.code;
          calcAmount[i] = e.amount;
        }
      }
      return;
    }
    // A user code would lose its place: the user slots stay as they are, and the calculated codes
    // take the places the user's leave free, in order.
    std::size_t next = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      if (!slots[i].code->clip().empty()) continue;
      while (next < fig.box12.size() && fig.box12[next].manual) ++next;
      if (next < fig.box12.size()) {
        calcCode[i] = fig.box12[next].code;
        calcAmount[i] = fig.box12[next].amount;
        ++next;
      }
    }
  }

  // Box 14 and the lines of boxes 15 to 20 by the forms' own computation, on the buffers as shown (the
  // clerk's box 14 lines in PRP); the W-2 of a preview has no setting, so its rules are the forms'
  // defaults: every locality, California's and Rhode Island's disability with its wages.
  void GatherAsPrinted(bool newBoxes) {
    const PRPRIOR_Record keepP = PRP.record();
    const PREMP_Record keepE = PRE.record();
    const std::uint16_t employee = PRE.EmployeeID, year = PRP.EarningsYear;
    W2BoxRules rules;
    rules.railroad = SYS.PayrollType != 0;
    rules.ssLimit = W2WageBase(year);
    rules.newBoxes = newBoxes;
    const W2Boxes boxes = W2BoxesOf(employee, year, rules);
    W2LineRules lineRules;
    lineRules.localities = true;
    lineRules.disability = true;
    lineRules.ssLimit = rules.ssLimit;
    const std::vector<W2YearLine> lines = W2YearLinesOf(employee, year, lineRules);
    PRP.record() = keepP;
    PRE.record() = keepE;
    stateLines.clear();
    localLines.clear();
    for (const W2YearLine& l : lines) {
      if (l.stateRow || !l.wages.isZero() || !l.tax.isZero()) stateLines.push_back(l);
      if (!l.localId.empty() || l.disability) localLines.push_back(l);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      box14Desc[k] = boxes.box14desc[k];
      box14Amount[k] = boxes.box14amt[k];
    }
  }

  // A box 14 line the forms fill (a program's, a railroad tier) shows what prints in place of the
  // clerk's entries; the clerk's own lines stay his entries. The fourth line is the forms' alone.
  void ShowBox14(ui::Window& w) {
    const std::array<std::string, 3> userDesc = {PRP.W214Desc.clip(), PRP.W214bDesc.clip(), PRP.W214cDesc.clip()};
    const std::array<rt::Decimal, 3> userAmount = {PRP.W214Amount.value(), PRP.W214BAMOUNT.value(),
                                                   PRP.W214CAMOUNT.value()};
    const char* entries[3][2] = {{"?PRP:W214Desc", "?PRP:W214Amount"},
                                 {"?PRP:W214bDesc", "?PRP:W214BAMOUNT"},
                                 {"?PRP:W214cDesc", "?PRP:W214CAMOUNT"}};
    for (std::size_t k = 0; k < 3; ++k) {
      const bool printed = rt::clip(box14Desc[k]) != rt::clip(userDesc[k]) || box14Amount[k] != userAmount[k];
      for (const char* e : entries[k]) w.setHide(w.feq(e), printed);
      const std::string n = std::to_string(k + 1);
      w.setHide(w.feq("?BOX14" + n + "DESC"), !printed);
      w.setHide(w.feq("?BOX14" + n + "AMOUNT"), !printed);
    }
  }

  // Print: the W-2 as the forms print it, of the stored rows, when they are the figures shown; else
  // nothing is printed and the clerk is told how to store them first. The preview stays open.
  void PrintShown() {
    Update();
    const bool editedHere = std::memcmp(&shown_, &PRP.record(), sizeof(PRPRIOR_Record)) != 0 ||
                            PRE.W213a != box13_[0] || PRE.W213b != box13_[1] || PRE.W213c != box13_[2];
    if (editedHere || W2PreviewOf == kW2PreviewOfUnsaved) {
      const bool viewed = W2PreviewOf == kW2PreviewOfViewed;
      ui::Message(std::string("Nothing was printed: the W-2 prints the figures as they are stored, and ") +
                      (editedHere ? "the entries changed here are" : "this employee's changes on his form are") +
                      " not stored yet.|" +
                      (viewed ? "They are not stored while the employee is only looked at: open him to change them, "
                                "press OK, then print his W-2."
                              : "Close the preview and press OK on the employee form to store them, then print his "
                                "W-2 again."),
                  "W-2 Preview", ui::Icon::Exclamation);
      return;
    }
    PrintW2OfEmployee(PRE.EmployeeID, PRP.EarningsYear);
    W().display(0);
  }

  // A slot with a calculated code shows it; every other slot shows the user's entries.
  void ShowSlots(ui::Window& w) {
    const char* lower = "abcd";
    const char* upper = "ABCD";
    for (std::size_t i = 0; i < 4; ++i) {
      const bool calc = !calcCode[i].empty();
      w.setHide(w.feq(std::string("?BOX12") + upper[i] + "CODE"), !calc);
      w.setHide(w.feq(std::string("?BOX12") + upper[i] + "AMOUNT"), !calc);
      w.setHide(w.feq(std::string("?PRP:W212") + lower[i] + "Code"), calc);
      w.setHide(w.feq(std::string("?PRP:W212") + upper[i] + "AMOUNT"), calc);
    }
  }
};

}  // namespace

thread_local W2PreviewCaller W2PreviewOf = kW2PreviewAlone;

}  // namespace cvnpr

void UpdatePRPriorW2() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdatePRPriorW2";
  d.files = {&GLF.file(), &PRE.file(), &PRLO.file(), &PRD.file(), &SYS.file(), &PRTR.file(), &PRS.file(), &PRP.file()};
  d.ok = "";
  d.cancel = "";
  yf_W2Preview w(std::move(d));
  w.Run();
  w.KeepStoredSlots();
}
