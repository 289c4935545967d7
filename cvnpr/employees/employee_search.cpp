// The employee search (SearchPREmp) and the superintendent picker (SelectSuper).
#include <cstdlib>
#include <string>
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

namespace {

std::string_view searchClipped(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Appends the address as EmployeeSearchAddress words it, building in place (a search tests every
// row it passes with it, so it allocates nothing once `a` has grown).
void appendSearchAddress(std::string& a) {
  const std::size_t start = a.size();
  auto clipAddress = [&a, start] {
    while (a.size() > start && a.back() == ' ') a.pop_back();
  };
  a += searchClipped(PRE.Address1.view());
  for (std::string_view part : {searchClipped(PRE.Address2.view()), searchClipped(PRE.City.view())})
    if (!part.empty()) {
      clipAddress();
      a += ", ";
      a += part;
    }
  if (const std::string_view state = searchClipped(PRE.State.view()); !state.empty()) {
    clipAddress();
    a += ", ";
    a += state;
  }
  clipAddress();
  a += ' ';
  a += searchClipped(PRE.Zip.view());
  clipAddress();
}

}  // namespace

std::string EmployeeSearchAddress() {
  std::string a;
  appendSearchAddress(a);
  return a;
}

namespace {

// The result list: the employees the employee list shows by status, in name order, a page at a
// time, narrowed to those whose name and address hold the search text. Nothing is loaded beyond
// the page shown, so the search opens at once in a company of any size; a search for a text reads
// on until the page is full, decoding only the searched fields of the rows it passes over.
class SearchBrowse : public fw::BrowseClass {
 public:
  explicit SearchBrowse(fw::WindowManager& wm)
      : BrowseClass(wm, PRE.file(), {.list = "?ResultList", .select = "", .insert = "", .change = "", .del = "",
                                     .stripe = true}) {}
  std::string Needle;            // the search text, upper-cased and clipped ("" matches every row)
  rt::FString<200> Address;
  long StatusLow = 0, StatusHigh = 0;
  std::string SearchedText;  // the text a row is searched in (kept, so testing a row allocates nothing)

  int ValidateRecord() override {
    if (SearchRequest.ShowActive == 0 && PRE.Status != 0) return fw::Record::Filtered;
    if (SearchRequest.ShowInactive == 0 && PRE.Status == 0) return fw::Record::Filtered;
    if (PRE.EmployeeID == 0) return fw::Record::Filtered;
    if (Needle.empty()) return fw::Record::OK;
    // The name and address, upper-cased, at most 280 characters.
    SearchedText.assign(searchClipped(PRE.FullName.view()));
    SearchedText += ' ';
    appendSearchAddress(SearchedText);
    if (SearchedText.size() > 280) SearchedText.resize(280);
    for (char& c : SearchedText) c = rt::upperChar(c);
    return SearchedText.find(Needle) != std::string::npos ? fw::Record::OK : fw::Record::Filtered;
  }
  void SetQueueRecord() override { Address = EmployeeSearchAddress(); }

  // Only inactive and terminated employees, or none, are read by the status key (within a status it
  // is the name order); otherwise the name key.
  void Configure() {
    const bool active = SearchRequest.ShowActive != 0, zero = SearchRequest.ShowInactive != 0;
    AddSortOrder(active ? &PRE.KEYEMPLOYEENAME : &PRE.KEYSTATUSNAME);
    if (!active) {
      StatusLow = zero ? 0 : 1;
      StatusHigh = 0;
      AddRange("PRE:Status", rt::Ref::of(StatusLow), rt::Ref::of(StatusHigh));
    }
    AddField("PRE:EmployeeID");
    AddField("PRE:FullName");
    AddField(rt::Ref::of(Address));
    // Rows are tested on the few fields the test reads before they are read whole: a search for a
    // text passes over the employees it does not find without decoding their other fields.
    SetPrefilter({"PRE:Status", "PRE:EmployeeID", "PRE:FullName", "PRE:Address1", "PRE:Address2", "PRE:City",
                  "PRE:State", "PRE:Zip"},
                 [this] { return ValidateRecord() == fw::Record::OK; });
  }
};

class EmployeeSearch : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  rt::FString<20> SearchText;
  SearchBrowse list{*this};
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
    list.Configure();
    list.Init();
    frame.Open(*this, {okFeq, listFeq});
    resizer.Init(*this, fw::Resize::FixRight | fw::Resize::FixBottom | fw::Resize::LockSize);
    for (int c : {w.feq("?SearchText:Prompt"), textFeq, goFeq})
      resizer.SetStrategy(c, fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::LockSize);
    resizer.SetStrategy(listFeq, fw::Resize::LockXPos | fw::Resize::LockYPos | fw::Resize::ConstantRight |
                                     fw::Resize::ConstantBottom);
    return rc;
  }

  void Go() {
    W().update(textFeq);
    list.Needle = rt::upper(SearchText.clip());
    // The searched text joins the name and address fields with blanks and commas: each piece of the
    // search between them lies within one field, which the name key's text index finds.
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : list.Needle + " ") {
      if (c != ' ' && c != ',') {
        piece += c;
      } else if (!piece.empty()) {
        pieces.push_back(std::move(piece));
        piece.clear();
      }
    }
    list.SetTextSearch(std::move(pieces));
    list.ResetFromTop();
    Select(listFeq, list.Records() ? 1 : 0);
  }

  void Ok() {
    // An empty result list hands back no employee: the list stays where it was.
    const long sel = list.Selected();
    if (sel >= 1) SearchRequest.EmployeeID = static_cast<std::uint32_t>(std::atol(list.Cell(sel, IdField()).c_str()));
    SetResponse(fw::RequestCompleted);
  }
  int IdField() const {
    const auto& cols = W()[listFeq].format.columns;
    return cols.empty() ? 1 : cols.front().field;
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
