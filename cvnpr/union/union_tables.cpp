// The union wage (fringe benefit) tables picker (BrowsePRUnTabl), as the other pay type form calls
// it: the tables by number with their union, the job-specific ones only when asked for.
#include <memory>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/rt/expr.h"
#include "platform/rt/value.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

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
  struct UnionTableBrowse : fw::BrowseClass {
    using fw::BrowseClass::BrowseClass;
    rt::FString<40> unionText;
    void SetQueueRecord() override {
      const long long number = rt::Value(PRUT.UnionID.clip()).toLong();
      std::string text = PRUT.UnionID.clip();
      db::clear(PRUH);
      PRUH.UnionID = static_cast<std::uint16_t>(number);
      if (number != 0 && db::get(PRUH.KEYUNIONID)) text += " " + PRUH.Description.clip();
      unionText = number != 0 ? text : std::string();
    }
  };
  struct Picker : FramedWindow {
    using FramedWindow::FramedWindow;
    UnionTableBrowse list{*this, PRUT.file(), {.stripe = true}};
    std::uint8_t IncludeJob = 0;
    int sendTo = 0;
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
      sendTo = W().feq("?SendTo");
      list.AddSortOrder(&PRUT.KEYTABLEID);
      list.SetFilter("(IncludeJob=1 OR (IncludeJob=0 AND PRUT:JobID=''))");
      list.AddResetField(rt::Ref::of(IncludeJob));
      list.AddField("PRUT:TableID");
      list.AddField("PRUT:Description");
      list.AddField(rt::Ref::of(list.unionText));
      list.Init();
      db::clear(PRUT);
      PRUT.TableID = callerTable;
      list.ResetFromBuffer();
      W().setFocus(list.ListControl);
      frame.Open(*this, {list.ListControl});
      return rc;
    }
    int TakeAccepted() override {
      if (Field() == sendTo && sendTo) {
        if (list.Records() == 0) return fw::Level::Notify;
        list.SetFileLoaded(true);
        data::SendToRequest req;
        req.Header = W().caption;
        req.CallingModule = &PRUT;
        req.Format = W()[list.ListControl].format.text;
        req.ListControl = list.ListControl;
        SendTo_Window(W()[list.ListControl], 528, req, 0);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
    int Kill() override {
      int rc = FramedWindow::Kill();
      if (bound) rt::popBind();
      bound = false;
      return rc;
    }
  };
  Picker wm(std::move(d));
  wm.Run();
}
