// Forms: insert, change, delete and view; the OK pass; the lookup; the field history; failed saves.
#include <functional>

#include "tests/framework/fixture.h"

namespace fwtest {
namespace {

using FormTest = FrameworkTest;

TEST_F(FormTest, InsertPrimesAutoNumberAndSavesOnOk) {
  ASSERT_TRUE(addEmp(7, "Adams", "Ann"));
  ASSERT_TRUE(addDept("ADM", "Administration"));
  ui::Script s;
  s.on("Adding a Employee")  // the caption follows the request
      .type("?FWE:LastName", "Baker")
      .type("?FWE:FirstName", "Bob")
      .type("?FWE:DeptCode", "adm")
      .type("?FWE:Rate", "12.5")
      .press("?OK");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_EQ(GLOBALREQUEST, 0);
  ASSERT_TRUE(getEmp(8));  // the next number after 7
  EXPECT_EQ(FWE.LastName.clip(), "Baker");
  EXPECT_EQ(FWE.DeptCode.clip(), "ADM");
  EXPECT_EQ(FWE.Rate.value().toString(), "12.5");
  EXPECT_TRUE(trace().changedAtSave);
  // The lookup ran once for the user's input and was skipped by the OK pass (which still saw the field).
  EXPECT_EQ(trace().userAccepts, 1);
  EXPECT_EQ(trace().passAccepts, 1);
}

TEST_F(FormTest, ChangeWritesTheRowAndViewWritesNothing) {
  ASSERT_TRUE(addEmp(3, "Clark", "Cy"));
  {
    ASSERT_TRUE(getEmp(3));
    ui::Script s;
    s.on("UpdateFwEmp").expect("?FWE:LastName", "Clark").type("?FWE:LastName", "Clarke").press("&OK");
    GLOBALREQUEST = fw::ChangeRecord;
    s.run(UpdateFwEmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
    ASSERT_TRUE(getEmp(3));
    EXPECT_EQ(FWE.LastName.clip(), "Clarke");
  }
  {
    ui::Script s;
    s.on("UpdateFwEmp").type("?FWE:LastName", "Nobody").press("&OK");
    GLOBALREQUEST = fw::ViewRecord;
    s.run(UpdateFwEmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
    ASSERT_TRUE(getEmp(3));
    EXPECT_EQ(FWE.LastName.clip(), "Clarke");
  }
}

TEST_F(FormTest, DeleteConfirmsWithoutOpeningTheWindowAndCascades) {
  fw::declareRelation(FWEMP_desc(), []() -> db::File& { return FWL; }, "KEYEMPLINE", fw::DeleteRule::Cascade);
  ASSERT_TRUE(addEmp(1, "Dove", "Di"));
  ASSERT_TRUE(addEmp(2, "Eddy", "Ed"));
  ASSERT_TRUE(addLine(1, 1, "10"));
  ASSERT_TRUE(addLine(1, 2, "20"));
  ASSERT_TRUE(addLine(2, 1, "30"));
  for (bool yes : {false, true}) {
    ASSERT_TRUE(getEmp(1));
    ui::Script s;
    s.answer("Confirm Delete", yes ? "&Yes" : "&No");
    GLOBALREQUEST = fw::DeleteRecord;
    s.run(UpdateFwEmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, yes ? fw::RequestCompleted : fw::RequestCancelled);
    for (const auto& line : s.transcript()) EXPECT_EQ(line.find("open"), std::string::npos) << line;
    EXPECT_EQ(count(FWE), yes ? 1 : 2);
    EXPECT_EQ(count(FWL), yes ? 1 : 3);  // the other employee's line stays
  }
}

TEST_F(FormTest, LookupOpensThePickerForAnUnknownCodeAndCancelRefocuses) {
  ASSERT_TRUE(addDept("ADM", "Administration"));
  ASSERT_TRUE(addDept("FLD", "Field"));
  ui::Script s;
  s.on("UpdateFwEmp").type("?FWE:LastName", "Gray").type("?FWE:DeptCode", "XX");
  s.on("SelectFwDept").choose("?List", 2).press("?Select");          // the pick replaces the typed code
  s.on("UpdateFwEmp").expect("?FWE:DeptCode", "FLD").type("?FWE:DeptCode", "YY");
  s.on("SelectFwDept").press("?Close");                               // cancelled: back to the entry
  s.on("UpdateFwEmp").key(ui::Key::F2, "?FWE:DeptCode");              // F2 presses "..."
  s.on("SelectFwDept").doubleClick("?List", 1);
  s.on("UpdateFwEmp").expect("?FWE:DeptCode", "ADM").press("?OK");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(getEmp(1));
  EXPECT_EQ(FWE.DeptCode.clip(), "ADM");
}

TEST_F(FormTest, OkPassStopsWhenARuleMovesTheFocusAndRequiredFieldsBlock) {
  trace().refuseInPass = true;
  ui::Script s;
  s.on("UpdateFwEmp").press("?OK")                       // the last name is required: nothing saved
      .type("?FWE:LastName", "Hale").press("?OK")         // the rate rule refuses in the pass
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
  EXPECT_EQ(count(FWE), 0);
}

// A rate typed with a letter in it is no number: OK saves nothing while the entry shows it, and the
// rate put right is saved as typed.
TEST_F(FormTest, OkSavesNothingWhileAnEntryHoldsTextThatIsNoValue) {
  ui::Script s;
  s.on("UpdateFwEmp")
      .type("?FWE:LastName", "Hale")
      .type("?FWE:Rate", "2a8.50")
      .press("?OK")                // straight after typing: refused once, one message
      .expect("?FWE:Rate", "2a8.50")
      .expectFocus("?FWE:Rate")
      .press("?OK")                // OK again: told again
      .type("?FWE:Rate", "28.50")
      .press("?OK");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> invalid;
  for (const auto& m : s.messages())
    if (m.caption == "Invalid Entry") invalid.push_back(m.text);
  ASSERT_EQ(invalid.size(), 2u);  // on leaving the entry, and at the second OK
  EXPECT_NE(invalid[1].find("\"2a8.50\" is not a number"), std::string::npos) << invalid[1];
  EXPECT_EQ(count(FWE), 1);
  ASSERT_TRUE(getEmp(1));
  EXPECT_EQ(FWE.Rate.value().toString(), "28.5");
}

// A fast double click on OK of a new row saves it once and says nothing of a failure.
TEST_F(FormTest, ADoubleClickOnOkSavesTheNewRowOnce) {
  ui::Script s;
  s.on("UpdateFwEmp").type("?FWE:LastName", "Hale").type("?FWE:Rate", "10").doubleClick("?OK");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_TRUE(s.messages().empty()) << s.messages().front().caption << ": " << s.messages().front().text;
  EXPECT_EQ(count(FWE), 1);
}

// A form asks before Cancel, Esc or the close box throws away what the user changed; No keeps the
// window and its changes, and a form nobody changed closes without a question.
TEST_F(FormTest, CancelEscAndTheCloseBoxAskBeforeChangesAreLost) {
  ASSERT_TRUE(addEmp(1, "Moss", "Mo"));
  struct Case {
    const char* how;
    std::function<void(ui::Script::On&)> leave;
  };
  const Case cases[] = {
      {"Cancel", [](ui::Script::On& on) { on.press("?Cancel"); }},
      {"Esc", [](ui::Script::On& on) { on.key(ui::Key::Esc); }},
      {"close box", [](ui::Script::On& on) { on.close(); }},
  };
  for (const Case& c : cases) {
    ui::Script s;
    auto on = s.on("UpdateFwLine");
    on.type("?FWL:Amount", "12.34");
    c.leave(on);
    on.answer("Confirm Cancel", "&No").expect("?FWL:Amount", "    12.34");
    c.leave(on);
    on.answer("Confirm Cancel", "&Yes");
    GLOBALREQUEST = fw::InsertRecord;
    s.run(UpdateFwLine);
    ASSERT_TRUE(s.ok()) << c.how << ": " << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled) << c.how;
    EXPECT_EQ(count(FWL), 0) << c.how;
  }
  ui::Script s;
  s.on("UpdateFwLine").key(ui::Key::Esc);  // nothing typed: no question
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwLine);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.messages().empty());
}

TEST_F(FormTest, HistoryKeyRecallsTheLastSavedValue) {
  ASSERT_TRUE(addDept("ADM", "Administration"));
  {
    ui::Script s;
    s.on("UpdateFwEmp").type("?FWE:LastName", "Ivy").type("?FWE:DeptCode", "ADM").press("?OK");
    GLOBALREQUEST = fw::InsertRecord;
    s.run(UpdateFwEmp);
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  ui::Script s;
  s.on("UpdateFwEmp")
      .expect("?FWE:DeptCode", "")
      .key(734, "?FWE:DeptCode")
      .expect("?FWE:DeptCode", "ADM")
      .key(734, "?FWE:LastName")
      .expect("?FWE:LastName", "Ivy")
      .type("?FWE:FirstName", "Jo")
      .press("?OK");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(getEmp(2));
  EXPECT_EQ(FWE.DeptCode.clip(), "ADM");
  EXPECT_EQ(FWE.FirstName.clip(), "Jo");
}

TEST_F(FormTest, FailedSaveShowsTheRuntimeTextAndKeepsTheWindowOpen) {
  ASSERT_TRUE(addEmp(1, "Kidd", "Kim"));  // KEYFIRST is unique: a second "Kim" cannot be added
  ui::Script s;
  s.on("UpdateFwEmp").type("?FWE:LastName", "Lane").type("?FWE:FirstName", "Kim").press("?OK");
  s.answer("", "OK");
  s.on("UpdateFwEmp").type("?FWE:FirstName", "Lou").press("?OK");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Creates Duplicate Key Inserting FwEmp"));
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_EQ(count(FWE), 2);
}

TEST_F(FormTest, ATableThatDoesNotOpenEndsTheFormWithTheAccessMessage) {
  fw::WindowManager wm({.procedure = "UpdateMissing", .templateFile = "fwtest", .label = "FORM",
                        .primary = &FWE.file(), .files = {&FWM.file()}});
  ui::Script s;
  GLOBALREQUEST = fw::ChangeRecord;
  s.run([&] { wm.Run(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("ACCESS:FWMISSING.UseFile() failed"));
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
  EXPECT_FALSE(FWE.file().isOpen() && fw::access(FWE).OpenCount() > 0);
}

TEST_F(FormTest, RefusedRequestsAndRunInViewMode) {
  ASSERT_TRUE(addEmp(1, "Moss", "Mo"));
  fw::WindowManager wm({.procedure = "UpdateNoDelete", .templateFile = "fwtest", .label = "FORM",
                        .primary = &FWE.file()});
  wm.DeleteAction = 0;
  wm.SetProcedure(5, [] { GLOBALRESPONSE = fw::RequestCompleted; });
  ui::Script s;
  ASSERT_TRUE(getEmp(1));
  GLOBALREQUEST = fw::DeleteRecord;
  s.run([&] { wm.Run(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Deleting records is not allowed here."));
  EXPECT_EQ(count(FWE), 1);
  wm.Request = fw::ViewRecord;
  EXPECT_EQ(wm.Run(5, fw::ChangeRecord), fw::RequestCancelled);
  wm.Request = fw::ChangeRecord;
  EXPECT_EQ(wm.Run(5, fw::ChangeRecord), fw::RequestCompleted);
  EXPECT_EQ(wm.Run(6, fw::ChangeRecord), fw::RequestCancelled);  // no such procedure
  wm.SetProcedure(7, [] {});                                      // one that takes no request
  EXPECT_EQ(wm.Run(7, fw::DeleteRecord), fw::RequestCancelled);
  EXPECT_EQ(GLOBALREQUEST, 0);
}

}  // namespace
}  // namespace fwtest
