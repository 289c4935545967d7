// Every picker of the setup lists and of the sibling modules, opened with the select request from a
// modal form (as the timesheet line's codes dialog opens them), on the headless model and on the real Qt
// widgets: Select chooses the highlighted row (response 1, the row in the table's buffer) and Escape
// lets the picker go (response 2), the form taking input again after each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/globals.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

struct PickerCase {
  const char* picker;                        // the exported procedure and its window's name
  std::function<bool()> add;                 // one row in its table
  std::function<std::string()> chosen;       // the chosen row's code in the table's buffer
};

class PickersOverModalForm : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) { u.ManageUsers = 1; }));
    for (db::File* f : {&PRS.file(), &PRLO.file(), &PRC.file(), &PRWC.file(), &PRL.file(), &PRD.file(), &PRSH.file(),
                        &PRUT.file(), &PRUH.file(), &PRPP.file(), &GLM.file(), &JCH.file(), &EQH.file()})
      ASSERT_TRUE(co.open(*f));
  }
  void TearDown() override { data::resetGlobals(); }
};

template <class B>
bool addRow(B& buffer, const std::function<void()>& fill) {
  db::clear(buffer.file());
  fill();
  return db::add(buffer.file());
}

const std::vector<PickerCase>& Cases() {
  static const std::vector<PickerCase> cases = {
      {"BrowsePRState", [] { return addRow(PRS, [] { PRS.StateID = "FL", PRS.StateName = "Florida"; }); },
       [] { return PRS.StateID.clip(); }},
      {"BrowsePRLocal", [] { return addRow(PRLO, [] { PRLO.LocalID = "BOS", PRLO.StateID = "MA"; }); },
       [] { return PRLO.LocalID.clip(); }},
      {"BrowsePRCert", [] { return addRow(PRC, [] { PRC.CertifiedID = "CARP", PRC.Description = "Carpenter"; }); },
       [] { return PRC.CertifiedID.clip(); }},
      {"BrowsePRWC", [] { return addRow(PRWC, [] { PRWC.WCID = "8810", PRWC.Description = "Clerical"; }); },
       [] { return PRWC.WCID.clip(); }},
      {"BrowsePRLiab", [] { return addRow(PRL, [] { PRL.LBID = "GL1", PRL.Description = "General"; }); },
       [] { return PRL.LBID.clip(); }},
      {"BrowsePRDed", [] { return addRow(PRD, [] { PRD.DedNumber = 3, PRD.Description = "Health Savings Account"; }); },
       [] { return std::to_string(PRD.DedNumber); }},
      {"BrowsePRShift", [] { return addRow(PRSH, [] { PRSH.RecordID = 1, PRSH.ShiftID = "NIGHT", PRSH.Description = "Nights"; }); },
       [] { return PRSH.ShiftID.clip(); }},
      {"BrowsePRUnTabl", [] { return addRow(PRUT, [] { PRUT.TableID = 12, PRUT.Description = "Carpenters"; }); },
       [] { return std::to_string(PRUT.TableID); }},
      {"BrowsePRPayPak", [] { return addRow(PRPP, [] { PRPP.RecordID = 5, PRPP.Description = "Travel"; }); },
       [] { return std::to_string(PRPP.RecordID); }},
      {"BROWSEGLMASTER", [] { return addRow(GLM, [] { GLM.Account = "50000000", GLM.Description = "Labor"; }); },
       [] { return GLM.Account.clip(); }},
      {"BROWSEJCHEADER", [] { return addRow(JCH, [] { JCH.JobID = "100", JCH.JobName = "School", JCH.Active = 1; }); },
       [] { return JCH.JobID.clip(); }},
      {"BROWSEEQHEADER", [] { return addRow(EQH, [] { EQH.EquipmentID = "EX", EQH.Active = 1; }); },
       [] { return EQH.EquipmentID.clip(); }},
  };
  return cases;
}

// A modal form with one lookup button a picker; what each pick answered, "picker response code".
void ModalFormOfLookups(std::vector<std::string>& answered) {
  ui::Window form("", "Lookups");
  form.procedure = "ModalLookups";
  form.modal = true;
  form.width = 200;
  form.height = 20 + 16 * static_cast<long>(Cases().size());
  long y = 4;
  for (const PickerCase& c : Cases()) {
    ui::Control& b = form.add(ui::Kind::Button, std::string("?") + c.picker);
    b.text = "...", b.x = 4, b.y = y, b.width = 12, b.height = 12;
    y += 16;
  }
  ui::Control& ok = form.add(ui::Kind::Button, "?OK");
  ok.text = "OK", ok.x = 150, ok.y = 4, ok.width = 40, ok.height = 14;
  while (form.accept()) {
    if (form.event() != ui::Event::Accepted) continue;
    if (form.field() == form.feq("?OK")) break;
    for (const PickerCase& c : Cases())
      if (form.field() == form.feq(std::string("?") + c.picker)) {
        GLOBALREQUEST = fw::SelectRecord;
        cvnpr::CallExport(c.picker);
        answered.push_back(std::string(c.picker) + " " + std::to_string(GLOBALRESPONSE) +
                           (GLOBALRESPONSE == fw::RequestCompleted ? " " + c.chosen() : std::string()));
      }
  }
}

TEST_P(PickersOverModalForm, EachChoosesByItsSelectAndLetsGoOnEscape) {
  for (const PickerCase& c : Cases()) ASSERT_TRUE(c.add()) << c.picker << ": " << rt::error();
  ui::Script s(GetParam());
  std::vector<std::string> expected;
  for (const PickerCase& c : Cases()) {
    const std::string button = std::string("?") + c.picker;
    s.on("ModalLookups").press(button);
    s.on(c.picker).expectInFront().choose("?List", 1).press("?Select");
    s.on("ModalLookups").press(button);
    s.on(c.picker).key(ui::Key::Esc, "?List");
    expected.push_back(std::string(c.picker) + " 1 " + c.chosen());
    expected.push_back(std::string(c.picker) + " 2");
  }
  s.on("ModalLookups").press("?OK");
  std::vector<std::string> answered;
  s.run([&answered] { ModalFormOfLookups(answered); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(answered, expected);
}

INSTANTIATE_TEST_SUITE_P(Drivers, PickersOverModalForm, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& i) { return i.param == Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
