// The translation rule of import codes (see translation.h).
#include "cvnpr/exchange/translation.h"

#include <mutex>

#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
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

void EnsureTranslationRelation() {
  static std::once_flag once;
  std::call_once(once, [] {
    fw::declareRelation(PRLIMITS_desc(), []() -> db::File& { return PRTX; }, "KEYPRLIMITID", fw::DeleteRule::Cascade,
                        {"LimitID"});
  });
}

// ---- the translation list of a definition form -------------------------------------------------------

void TranslationList::Init(fw::WindowManager& form, int listFeq, int insertFeq) {
  form_ = &form;
  insertFeq_ = insertFeq;
  list_.Init(form, listFeq);
}

void TranslationList::Load() {
  list_.Clear();
  if (PRLIM.LimitID != 0) {
    const PRTIMX_Record kept = PRTX.record();
    db::clear(PRTX.file());
    PRTX.PRLimitID = PRLIM.LimitID;
    if (db::set(PRTX.KEYPRLIMITID, PRTX.KEYPRLIMITID))
      while (db::next(PRTX.file()) && PRTX.PRLimitID == PRLIM.LimitID) {
        fw::QueueRow& r = list_.Add();
        r.fields = {PRTX.ImportCode.clip(), TranslationEquivalent()};
        r.id = static_cast<long>(PRTX.RecordID);
      }
    PRTX.record() = kept;
  }
  list_.Display();
}

void TranslationList::Edit(int request) {
  if (request != fw::InsertRecord) {
    if (!list_.Current()) return;
    PRTX.RecordID = static_cast<std::uint32_t>(list_.CurrentId());
    if (!db::get(PRTX.KEYRECORDID)) {
      Load();
      return;
    }
  } else {
    TranslateInsertAgain() = 1;
  }
  const long current = list_.CurrentId();
  GLOBALREQUEST = request;
  CallExport("UpdateTranslateTable");
  Load();
  if (request == fw::ChangeRecord) list_.SelectId(current);
}

bool TranslationList::InsertAgain() {
  std::uint8_t& again = TranslateInsertAgain();
  if (again != 1 || !form_ || !form_->HasWindow() || form_->Event() == ui::Event::OpenWindow) return false;
  again = 0;
  form_->Press(insertFeq_);
  return true;
}

}  // namespace cvnpr::exchange
