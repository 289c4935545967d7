// The sibling modules' pickers that the payroll setup calls: general-ledger accounts and fiscal periods, payables vendors,
// payables invoice batches, jobs and cost codes. They stand in for the suite's modules and do the least their callers
// rely on: one generic list over the sibling table (code and description, in code order) called with
// GLOBALREQUEST 4 answers GLOBALRESPONSE 1 with the chosen row left in the table's buffer, or 2 when
// the list was closed without a choice. The list opens on the row whose code the caller left in the
// buffer (or the next one). Any other request shows the same list without its Select button.
//
//   GLM.Account = "1000"; GLOBALREQUEST = 4; BROWSEGLMASTER();
//   if (GLOBALRESPONSE == 1) entry = GLM.Account;
#pragma once

#include <functional>
#include <string>
#include <vector>


void BROWSEGLMASTER();   // GLMASTER by GLM:KEYACCOUNT: "Account", "Description"
void BROWSEGLFISCAL();   // GLFISCAL by GLF:KEYFISCALPERIODDOWN (latest first): "Period", "Description"
void BROWSEAPVENDOR();   // APVENDOR by APV:KEYVENDORID: "Vendor ID", "Name"
void BROWSEAPBATCH();    // APBATCH by APB:KEYBATCHID: "Batch ID", "Description"
void SELECTAPBATCH();    // the same batches, captioned for choosing the batch of a payment
void BROWSEJCHEADER();   // JCHEADER by JCH:KEYJOBID: "Job ID", "Description"
void BROWSEJCCOST();     // JCCOST by JCC:KEYJOBCODETYPE: "Job", "Cost Code", "Description" (standins.cpp)
void BROWSEJCCODE();     // JCCODE by JCD:KEYCOSTCODE: "Cost Code", "Description"
void BROWSEEQHEADER();   // EQHEADER by EQH:KEYEQUIPMENTID: "Equipment ID", "Description"
void BROWSEEQCOST();     // EQCOST of the equipment in EQUIPFIELD by category: "Category", "Type", "Name" (standins.cpp)
void BROWSEARCUST();     // ARCUST by ARC:KEYCUSTOMERID: "Customer", "Name"
// The jobs whose names matched a typed name, listed in RXQUEUE ("<job id> - <job name>"): the chosen
// line is left in the RXQUEUE buffer, a blank buffer when none was chosen (GLOBALRESPONSE 1 or 2).
// The list opens near the entry GLO:INCREMENT names (x + y / 1000, window units).
void SELECTJOBBYNAME();

namespace db {
class File;
class Key;
}  // namespace db

namespace suite {

// A further column of the generic picker: a field of the table ("GLM:AccountType") or a value made per
// row.
struct SiblingColumn {
  std::string header;
  std::string picture;        // "@s10"
  int width = 40;             // window units
  std::string field;
  std::function<std::string()> value{};
  char justify = 'L';
};

// One sibling table as the generic picker shows it.
struct SiblingPicker {
  std::string procedure;     // the name scripts address the window by ("BROWSEGLMASTER")
  std::string caption;       // "Select a G/L Account"
  db::File* table = nullptr;
  const db::Key* key = nullptr;
  std::string codeField;     // "GLM:Account"
  std::string codeHeader;    // "Account"
  std::string codePicture;   // "@s12"
  std::string textField;     // "GLM:Description"
  std::string textHeader;    // "Description"
  std::vector<SiblingColumn> more{};   // columns after the description
  // The list of the table's own window (Ledger Accounts ...): its caption when it browses (blank: the
  // picker's), and the form its Insert, Change and Delete run (none: a picker without them).
  std::string listCaption{};
  std::function<void()> update{};
  std::function<std::string()> refusal{};   // non-blank: Insert, Change and Delete show "Access Denied" with it
  int codeWidth = 60, textWidth = 180;      // window units of the first two columns
  std::function<std::string()> textValue{}; // the second column made per row (then textField is only its name)
};

// Runs the generic picker over a sibling table (the request and response globals as every list).
// With a range field ("EQC:EquipmentID") only the rows whose field equals rangeLimit() are listed.
void RunSiblingPicker(const SiblingPicker& p, const std::string& rangeField = {},
                      std::function<std::string()> rangeLimit = {});

}  // namespace suite
