// Import code translation: the codes a time clock or another program writes for the distribution of a
// pay line, translated through the PRTIMX rows of the import definition being read.
//
//   TranslateImportCode   the translation rule both imports apply to a line's code
//   TranslationErrorText  the error list's text of a code that did not translate
//   TranslateInsertAgain  the repeat-insert state shared with the definition forms' translation lists
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cvnpr::exchange {

// How a line's distribution reads after a translation: 1 job, 2 account, 3 equipment.
struct CodeTranslation {
  enum class Result { Translated, BadTable, Unknown };
  Result result = Result::Unknown;
  int distributionType = 0;
  std::string jobID, costCode;         // "Job": the job and the cost code (cost code + category)
  std::string account;                 // "G/L Account": cut to the line's 10 characters
  std::string equipmentID, category;   // "Equipment"
};

// The rule. `code` is the line's code as read (cut to the 30 characters the line holds; a row whose
// code is longer never matches); the rows of definition `limitID` with that code are applied in key
// order and the last one stands. A row of any other type: BadTable. No row of this definition: Unknown.
// The values are taken as the rows hold them, not looked up again.
CodeTranslation TranslateImportCode(std::uint32_t limitID, std::string_view code);

// "Unknown Import Code:" or "Bad Table, Import Code:" followed by the code without trailing blanks,
// cut to the error list's 50 characters; blank for a translated code.
std::string TranslationErrorText(const CodeTranslation& t, std::string_view code);

// The translation list's second column: "Job: " + job + two blanks + cost code, "Acct: " + account,
// "Equip: " + equipment + two blanks + category (from the PRTX buffer).
std::string TranslationEquivalent();

// 0 idle; 1 the list is to open the form again for another new row; 2 a form opened for a new row of a
// series is open (one per process).
std::uint8_t& TranslateInsertAgain();

}  // namespace cvnpr::exchange
