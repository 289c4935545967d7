// The paycheck PDFs of a posted run kept with the journal's ledger lines (AttachPaycheckPDFs): one
// IMAGES row per ledger line of an employee's check, holding that check's file, stored by the
// attachment store; the run's paycheck files are removed afterwards, its voucher files stay for the
// e-mail run.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/email/email.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/cvndata.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/suite/attachment_store.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck_email);

namespace cvnpr {
namespace {

// How long a check's rows wait for another clerk's saving before they are added one by one.
constexpr double kAttachWaitSeconds = 5;

struct AttachLedgerLine {
  std::uint32_t recordId = 0, employee = 0;
  std::string check;
};

// The file of a check in the run's folder. The run names a paper check's file by its printed
// number, which has at least five digits ("Paycheck #01001.pdf" for check 1001), while the ledger
// keeps the number as posted; and an employee whose direct deposit changed since the run, or whose
// run forced paper checks, printed the other kind. So the expected kind is looked for first, as
// written and as printed, then the other kind. Blank when there is none.
std::string attachCheckFile(const std::string& folder, const std::string& check, bool voucher, bool& foundVoucher) {
  std::vector<std::string> numbers{check};
  if (!check.empty() && check.size() < 5) numbers.push_back(std::string(5 - check.size(), '0') + check);
  for (bool kind : {voucher, !voucher})
    for (const std::string& n : numbers) {
      const std::string file = folder + (kind ? "Voucher #" : "Paycheck #") + n + ".pdf";
      if (rt::fileExists(file)) {
        foundVoucher = kind;
        return file;
      }
    }
  return {};
}

class AttachPaycheckWindow : public FramedWindow {
 public:
  AttachPaycheckWindow()
      : FramedWindow(fw::WindowDesc{.procedure = "AttachPaycheckPDFs",
                                    .files = {&SYS.file(), &GLT.file(), &PRE.file(), &IMG.file()},
                                    .ok = "",
                                    .cancel = ""}) {}

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcheck_email_templates(), "ATTACHPAYCHECKPDFS$WINDOW"));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    frame.Open(*this, {});
    return rc;
  }

  int TakeWindowEvent() override {
    const int rc = FramedWindow::TakeWindowEvent();
    if (W().event() == ui::Event::OpenWindow) {
      Attach();
      W().post(ui::Event::CloseWindow);
    }
    return rc;
  }

  void Attach() {
    ui::WaitCursor wait;
    db::clear(SYS.file());
    if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
    const unsigned long journal = SYS.LastJournalNo;
    // Journal 0 is no journal: ledger lines of companies made before journal numbers were kept
    // with the lines carry 0, and none of them belongs to this run.
    if (journal == 0) return;
    std::vector<AttachLedgerLine> lines;
    db::clear(GLT.file());
    GLT.JournalNo = static_cast<long>(journal);
    if (db::set(GLT.KEYJOURNALNO, GLT.KEYJOURNALNO))
      while (db::next(GLT.file()) && static_cast<unsigned long>(GLT.JournalNo.value().toInt()) == journal)
        lines.push_back({GLT.RecordID, GLT.EmployeeID, GLT.CheckNo.clip()});
    const std::string folder = PaycheckPdfFolder();
    unsigned long firstId = 0, lastId = 0;
    // The files given rows, and for each whether every one of its rows was added (a check has a row
    // per ledger line: the files are found by name, not by a walk of the list, which at thousands of
    // checks cost more than the rest of the run).
    std::vector<std::pair<std::string, bool>> files;
    std::vector<std::string> tooLong;   // files whose names the rows cannot keep
    std::unordered_map<std::string, std::size_t> fileIndex;
    // A check has a ledger line for each account it touches: its employee is read, and its file found
    // (with the file's date and time), once for all of them.
    struct AttachEmployee {
      bool voucher = false;
      std::string name;
    };
    struct AttachFile {
      std::string file;
      bool voucher = false;
      long date = 0, time = 0;
    };
    std::unordered_map<unsigned, AttachEmployee> employees;
    std::unordered_map<std::string, AttachFile> checkFiles;
    // A check's rows are added in one transaction: its file is kept with every ledger line of the
    // check or with none, and the store writes once a check rather than once a line. What could not
    // be added is said once the transaction has ended (no message holds the company meanwhile); a
    // transaction that cannot begin leaves each row to be added on its own, as it would be without.
    const db::AutoNumbersOnce numbersOnce;   // the rows' numbers: the store asked once
    struct AttachGroup {
      std::string file;   // the check's file whose rows the group adds
      bool inTransaction = false, failed = false;
      rt::ErrorState error;
      const char* what = "";
    } group;
    const auto endGroup = [&] {
      if (group.inTransaction && group.failed) {
        db::rollback();   // a row the store refused: none of the check's rows stays
      } else if (group.inTransaction && !db::commit()) {
        group.failed = true;
        group.error = rt::saveError();
        group.what = " Inserting Images";
      }
      if (group.failed) {
        if (const auto at = fileIndex.find(group.file); at != fileIndex.end()) files[at->second].second = false;
        rt::restoreError(group.error);
        ShowRecordWriteError(group.what);
      }
      group = AttachGroup{};
    };
    const auto groupFailed = [&](const char* what) {
      if (group.failed) return;
      group.failed = true;
      group.error = rt::saveError();
      group.what = what;
    };
    for (const AttachLedgerLine& l : lines) {
      if (l.employee == 0) continue;
      const unsigned employee = l.employee & 0xFFFFu;
      auto [who, freshEmployee] = employees.try_emplace(employee);
      if (freshEmployee) {
        PRE.EmployeeID = static_cast<std::uint16_t>(employee);
        if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
        who->second = {PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1, PRE.FullName.clip()};
      }
      auto [found, freshFile] = checkFiles.try_emplace((who->second.voucher ? "D" : "P") + l.check);
      if (freshFile) {
        AttachFile& f = found->second;
        f.voucher = who->second.voucher;
        f.file = attachCheckFile(folder, l.check, f.voucher, f.voucher);
        if (!f.file.empty()) {
          f.date = GETFILEDATE(f.file);
          f.time = GETFILETIME(f.file);
        }
      }
      const std::string& file = found->second.file;
      const bool voucher = found->second.voucher;
      if (file.empty()) continue;
      // The row keeps the file's name relative to the company folder when it lies inside it; a name
      // that does not fit the row is not attached (a cut name would store nothing), and said below.
      const suite::AttachmentKeptName name = suite::KeepAttachmentName(file);
      if (!name.fits) {
        if (std::find(tooLong.begin(), tooLong.end(), file) == tooLong.end()) tooLong.push_back(file);
        continue;
      }
      if (group.file != file) {
        endGroup();
        group.file = file;
        group.inTransaction = !db::inTransaction() && db::beginTransaction({&IMG.file()}, kAttachWaitSeconds);
      }
      db::clear(IMG.file());
      if (fw::access(IMG.file()).PrimeRecord(false) != fw::Level::Benign) {
        groupFailed(" Autoincrementing Images");
        continue;
      }
      IMG.NumericID = l.recordId;
      IMG.Type = "GLTrans";
      IMG.Caption = ((voucher ? "Voucher #" : "Check #") + l.check + ", Employee (" + std::to_string(employee) + ") " +
                     who->second.name)
                        .substr(0, 50);
      IMG.FileName = name.kept;
      IMG.ImageType = "PDF";
      const long date = found->second.date, time = found->second.time;
      IMG.FileDate = date ? date : rt::today();
      IMG.FileTime = date && time ? time : rt::clock();
      const bool added = db::add(IMG.file());
      if (!added) groupFailed(" Inserting Images");
      // the number the row was stored under: another program may have taken the one it was given
      if (added && firstId == 0) firstId = IMG.RecordID;
      if (added) lastId = IMG.RecordID;
      const auto [at, fresh] = fileIndex.try_emplace(file, files.size());
      if (fresh) files.push_back({file, added});
      else files[at->second].second = files[at->second].second && added;
    }
    endGroup();
    if (!tooLong.empty()) {
      std::string text = "These paycheck files were not kept with the ledger lines of their checks:|";
      for (const std::string& f : tooLong) text += suite::AttachmentNameTooLongText(f, "a ledger line's attachment") + "|";
      ui::Message(text + "They stay in " + folder + " for you to keep elsewhere.", "Paycheck Files Not Attached",
                  ui::Icon::Exclamation, ui::Button::Ok);
    }
    if (firstId == 0) return;
    db::clear(IMG.file());
    if (fw::access(IMG.file()).PrimeRecord(false) != fw::Level::Benign) {
      ShowRecordWriteError(" Autoincrementing Images");
    } else {
      IMG.IDRange = std::to_string(firstId) + ":" + std::to_string(lastId);
      if (!db::add(IMG.file())) ShowRecordWriteError(" Inserting Images");
    }
    IMG.IDRange = std::to_string(firstId) + ":" + std::to_string(lastId);
    IMG.FileName = "";
    STOREIMAGEFILE();
    if (rt::fileExists(folder + "Paychecks.pdf")) rt::removeFile(folder + "Paychecks.pdf");
    // A paycheck file goes only once the store holds it with every row it was given: a row that
    // could not be added or stored keeps the file for the user.
    const std::unordered_map<std::string, bool> stored = AttachStoredFiles(firstId, lastId);
    for (const auto& [file, allAdded] : files) {
      const auto it = stored.find(file);
      if (rt::nameOf(file).rfind("Pay", 0) != 0 || !allAdded || it == stored.end() || !it->second) continue;
      rt::removeFile(file);
    }
  }

  // For each file the IMAGES rows of the range name: whether every one of those rows has its stored
  // copy. One walk of the range for all files.
  static std::unordered_map<std::string, bool> AttachStoredFiles(unsigned long firstId, unsigned long lastId) {
    std::unordered_map<std::string, bool> stored;
    db::clear(IMG.file());
    IMG.RecordID = static_cast<std::uint32_t>(firstId);
    if (!db::set(IMG.KEYRECORDID, IMG.KEYRECORDID)) return stored;
    while (db::next(IMG.file()) && IMG.RecordID <= lastId) {
      if (IMG.FileName.clip().empty()) continue;
      const std::string file = suite::AttachmentOriginalName(IMG.FileName.clip());
      auto [it, fresh] = stored.try_emplace(file, true);
      if (it->second && !rt::fileExists(suite::StoredAttachmentPath(IMG.RecordID, file))) it->second = false;
    }
    return stored;
  }
};

}  // namespace

void AttachPaycheckPDFs() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts | cvnpr::kPostPayroll)) return;
  AttachPaycheckWindow w;
  w.Run();
}

}  // namespace cvnpr
