// The union wage table picker (BrowsePRUnTabl): every wage table by number with its union, the job
// fringe tables only while "Display Job Specific Fringe Tables" is ticked. The employee form, the other
// pay type form, the timesheet line editors and the hand check lines call it with request 4.
#include <memory>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/expr.h"
#include "platform/rt/value.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {
namespace {

// The union of the wage table in PRUT into PRUH (cleared when the table belongs to no union).
void ReadUnionOfTable() {
  const long long number = rt::Value(PRUT.UnionID.clip()).toLong();
  db::clear(PRUH);
  if (number <= 0 || number > 65535) return;
  PRUH.UnionID = static_cast<std::uint16_t>(number);
  if (!db::get(PRUH.KEYUNIONID)) db::clear(PRUH);
}

class WageTablePicker : public SetupList {
 public:
  using SetupList::SetupList;
  std::uint8_t IncludeJob = 0;
  rt::FString<30> unionName;
  std::uint16_t unionNumber = 0;
  bool bound = false;

  int Init() override {
    Errors = &cvnpr::Errors();
    const std::uint16_t callerTable = PRUT.TableID;
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    rt::pushBind();
    bound = true;
    rt::bind("IncludeJob", IncludeJob);
    W().bindUse("?IncludeJob", ui::bind(IncludeJob));
    list.AddSortOrder(&PRUT.KEYTABLEID);
    list.SetFilter("(IncludeJob=1 OR (IncludeJob=0 AND PRUT:JobID=''))");
    list.AddResetField(rt::Ref::of(IncludeJob));
    list.AddField("PRUT:TableID");
    list.AddField("PRUT:Description");
    list.AddField("PRUT:UnionID");
    list.AddField(rt::Ref::of(unionName));
    list.AddField("PRUT:JobID");
    list.AddField(rt::Ref::of(unionNumber));
    list.onRow = [this] {
      ReadUnionOfTable();
      unionName = PRUH.Description.view();
      unionNumber = PRUH.UnionID;
    };
    OpenList();
    db::clear(PRUT);
    PRUT.TableID = callerTable;
    list.ResetFromBuffer();
    return rc;
  }
  int Kill() override {
    // A pick leaves its union beside it (read while the tables are still open).
    if (Response == fw::RequestCompleted && PRUH.file().isOpen())
      ReadUnionOfTable();
    int rc = SetupList::Kill();
    if (bound) rt::popBind();
    bound = false;
    return rc;
  }
};

}  // namespace
}  // namespace cvnpr

void BrowsePRUnTabl() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRUnTabl";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "UNTABL$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRUT.file(), &PRUH.file()};
  WageTablePicker wm(std::move(d), PRUT.file(), {.stripe = true});
  wm.Run();
}
