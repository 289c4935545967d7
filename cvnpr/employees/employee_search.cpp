// The employee search (SearchPREmp) and the superintendent picker (SelectSuper).
#include <vector>

#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/module.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/components.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp);

namespace cvnpr {

thread_local rt::Queue<SearchPoolRow> SearchPool;

std::string EmployeeSearchAddress() {
  std::string a = PRE.Address1.clip();
  for (const std::string& part : {PRE.Address2.clip(), PRE.City.clip()})
    if (!part.empty()) a = rt::clip(a) + ", " + part;
  if (!PRE.State.clip().empty()) a = rt::clip(a) + ", " + PRE.State.clip();
  a = rt::clip(a) + " " + PRE.Zip.clip();
  return rt::clip(a);
}

namespace {

constexpr long kButtonFace = 0x8000000F;

class EmployeeSearch : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  rt::FString<20> SearchText;
  std::vector<long> shown;   // positions in SearchPool of the rows of the result list
  int listFeq = 0, goFeq = 0, okFeq = 0, cancelFeq = 0, textFeq = 0;
  fw::WindowResizeClass resizer;

  int Init() override {
    (void)cvnpremp_templates();
    Errors = &cvnpr::Errors();
    SearchText.clear();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    w.x = STARTX;
    w.y = STARTY;
    if (OPENMAX == 1 && MAXHEIGHT > 0) w.height = MAXHEIGHT;
    listFeq = w.feq("?ResultList");
    goFeq = w.feq("?Go");
    okFeq = w.feq("?OK");
    cancelFeq = w.feq("?Cancel");
    textFeq = w.feq("?SearchText");
    w.bindUse("?SearchText", ui::bind(SearchText));
    Load();
    ui::Control& list = w[listFeq];
    const auto& cols = list.format.columns;
    int idF = cols.size() > 0 ? cols[0].field : 1, nameF = cols.size() > 1 ? cols[1].field : 2,
        addrF = cols.size() > 2 ? cols[2].field : 3;
    list.rows = ui::rowsFrom([this] { return static_cast<long>(shown.size()); },
                             [this, idF, nameF, addrF](long row, int field) -> std::string {
                               if (row < 1 || row > static_cast<long>(shown.size())) return {};
                               const SearchPoolRow& r = SearchPool.row(shown[static_cast<std::size_t>(row - 1)]);
                               if (field == idF) return std::to_string(r.EmployeeID);
                               if (field == nameF) return r.Name.clip();
                               if (field == addrF) return r.Address.clip();
                               return {};
                             });
    Show(false);
    frame.Open(*this, {okFeq, listFeq});
    resizer.Init(*this, fw::Resize::FixRight | fw::Resize::FixBottom | fw::Resize::LockSize);
    for (int c : {w.feq("?SearchText:Prompt"), textFeq, goFeq})
      resizer.SetStrategy(c, fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::LockSize);
    resizer.SetStrategy(listFeq, fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::ConstantRight |
                                     fw::Resize::ConstantBottom);
    return rc;
  }



  // The employees the list shows by status, in name order, into the pool and the result list.
  void Load() {
    shown.clear();
    SearchPool.free();
    db::clear(PRE);
    if (!db::set(PRE.KEYEMPLOYEENAME)) return;
    while (db::next(PRE)) {
      if (SearchRequest.ShowActive == 0 && PRE.Status != 0) continue;
      if (SearchRequest.ShowInactive == 0 && PRE.Status == 0) continue;
      if (PRE.EmployeeID == 0) continue;
      SearchPoolRow& b = SearchPool.buffer();
      b.EmployeeID = PRE.EmployeeID;
      b.Name = PRE.FullName.view();
      std::string address = EmployeeSearchAddress();
      b.Address = address;
      b.SearchText = (PRE.FullName.clip() + " " + address).substr(0, 280);
      SearchPool.add();
      shown.push_back(SearchPool.records());
    }
  }

  // The result list shown again, striped; focus on its first row when asked.
  void Show(bool focus) {
    ui::Window& w = W();
    ui::Control& list = w[listFeq];
    list.cellColours.clear();
    for (std::size_t r = 1; r < shown.size(); r += 2)
      for (int c = 1; c <= 3; ++c) list.cellColours[{static_cast<long>(r + 1), c}] = {-1, kButtonFace, -1, -1};
    list.selected = shown.empty() ? 0 : 1;
    w.display(listFeq);
    if (focus) Select(listFeq, shown.empty() ? 0 : 1);
  }

  void Go() {
    W().update(textFeq);
    const std::string needle = rt::upper(SearchText.clip());
    shown.clear();
    for (long i = 1; i <= SearchPool.records(); ++i)
      if (needle.empty() || rt::upper(SearchPool.row(i).SearchText.view()).find(needle) != std::string::npos)
        shown.push_back(i);
    Show(true);
  }

  void Ok() {
    long sel = W()[listFeq].selected;
    // An empty result list hands back no employee: the list stays where it was.
    if (sel >= 1 && sel <= static_cast<long>(shown.size()))
      SearchRequest.EmployeeID = static_cast<std::uint32_t>(SearchPool.row(shown[static_cast<std::size_t>(sel - 1)]).EmployeeID);
    SetResponse(fw::RequestCompleted);
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == goFeq || f == textFeq) Go();
    else if (f == okFeq) Ok();
    else if (f == cancelFeq) SetResponse(fw::RequestCancelled);
    else if (f == listFeq && KeyCode() == ui::Key::MouseLeft2) Ok();
    else return WindowManager::TakeAccepted();
    return fw::Level::Notify;
  }

  int TakeSelected() override {
    if (Field() == okFeq && okFeq) {
      Ok();
      return fw::Level::Notify;
    }
    return WindowManager::TakeSelected();
  }
};

class SuperWindow : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  fw::WindowResizeClass resizer;
};

}  // namespace
}  // namespace cvnpr

void SearchPREmp() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "SearchPREmp";
  d.templateFile = "cvnpr$cvnpremp";
  d.label = "P416$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRE.file()};
  EmployeeSearch wm(std::move(d));
  wm.Run();
}

void SelectSuper() {
  using namespace cvnpr;
  (void)cvnpremp_templates();
  fw::WindowDesc d;
  d.procedure = "SelectSuper";
  d.templateFile = "cvnpr$cvnpremp";
  d.label = "P218$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRE.file()};
  SuperWindow wm(std::move(d));
  wm.Errors = &cvnpr::Errors();
  fw::BrowseClass list(wm, PRE.file(), {.stripe = true});
  if (wm.Init() == fw::Level::Benign) {
    list.AddSortOrder(&PRE.KEYEMPLOYEENAME);
    list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRE:LastName"));
    list.AddStep(std::make_unique<fw::StepAlphaClass>());
    list.SetFilter("(PRE:Superintendent=True)");
    for (const char* f : {"PRE:FullName", "PRE:LastName", "PRE:FirstName", "PRE:Middle", "PRE:Superintendent",
                          "PRE:EmployeeID", "PRE:Suffix"})
      list.AddField(f);
    list.Init();
    wm.frame.Open(wm, {list.ListControl});
    wm.resizer.Init(wm, fw::Resize::FixRight | fw::Resize::FixBottom | fw::Resize::LockSize);
    wm.resizer.SetStrategy(list.ListControl, fw::Resize::LockXPos | fw::Resize::LockYPos |
                                                 fw::Resize::ConstantRight | fw::Resize::ConstantBottom);
    wm.Ask();
  }
  wm.Kill();
  GLOBALRESPONSE = wm.Response ? wm.Response : wm.CloseResponse;
}
