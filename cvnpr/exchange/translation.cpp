// The translation rule of import codes (see translation.h).
#include "cvnpr/exchange/translation.h"

#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/rt/strings.h"

namespace cvnpr::exchange {

namespace {
constexpr std::size_t kLineCodeLength = 30;     // the line's code field
constexpr std::size_t kErrorTextLength = 50;    // the error list's text
}  // namespace

CodeTranslation TranslateImportCode(std::uint32_t limitID, std::string_view code) {
  CodeTranslation t;
  db::OpenTables open{&PRTX.file()};
  const std::string lineCode = rt::clip(rt::pad(code, kLineCodeLength));
  PRTX.ImportCode = lineCode;
  if (db::set(PRTX.KEYIMPORTCODE, PRTX.KEYIMPORTCODE)) {
    while (db::next(PRTX.file())) {
      if (rt::compareClipped(PRTX.ImportCode.view(), lineCode) != 0) break;
      if (PRTX.PRLimitID != limitID) continue;
      const std::string type = PRTX.Type.clip();
      if (type == "Job") {
        t.result = CodeTranslation::Result::Translated;
        t.distributionType = 1;
        t.jobID = PRTX.JobID.clip();
        t.costCode = PRTX.CostCode.clip();
      } else if (type == "G/L Account") {
        t.result = CodeTranslation::Result::Translated;
        t.distributionType = 2;
        t.account = rt::clip(PRTX.GLAccount.view().substr(0, 10));
      } else if (type == "Equipment") {
        t.result = CodeTranslation::Result::Translated;
        t.distributionType = 3;
        t.equipmentID = PRTX.EquipmentID.clip();
        t.category = PRTX.Category.clip();
      } else {
        t.result = CodeTranslation::Result::BadTable;
        t.distributionType = 0;
      }
    }
  }
  return t;
}

std::string TranslationErrorText(const CodeTranslation& t, std::string_view code) {
  const std::string c = rt::clip(rt::pad(code, kLineCodeLength));
  std::string text;
  if (t.result == CodeTranslation::Result::Unknown) text = "Unknown Import Code:" + c;
  else if (t.result == CodeTranslation::Result::BadTable) text = "Bad Table, Import Code:" + c;
  if (text.size() > kErrorTextLength) text.resize(kErrorTextLength);
  return text;
}

std::string TranslationEquivalent() {
  const std::string type = PRTX.Type.clip();
  if (type == "Job") return "Job: " + PRTX.JobID.clip() + "  " + PRTX.CostCode.clip();
  if (type == "G/L Account") return "Acct: " + PRTX.GLAccount.clip();
  if (type == "Equipment") return "Equip: " + PRTX.EquipmentID.clip() + "  " + PRTX.Category.clip();
  return {};
}

std::uint8_t& TranslateInsertAgain() {
  static std::uint8_t flag = 0;
  return flag;
}

}  // namespace cvnpr::exchange
