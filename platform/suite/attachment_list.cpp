// An owner's attachments list with its buttons, the dropped files and the preview.
#include "platform/suite/attachment_list.h"

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/image_info.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"

namespace suite {

struct AttachmentList::Impl {
  fw::WindowManager* wm = nullptr;
  AttachmentOwner owner;
  std::unique_ptr<fw::BrowseClass> list;
  int insert = 0, del = 0, change = 0, preview = 0;
  long layoutHeight = 0;
};

namespace {

// Why a path cannot be attached ("" when it can).
std::string attachListRefusal(const std::string& path) {
  if (!rt::fileExists(path)) return "The file " + path + " does not exist.";
  if (rt::isFolder(path)) return path + " is a folder, not a file.";
  std::ifstream probe(rt::nativePath(path), std::ios::binary);
  if (!probe) return "The file " + path + " cannot be read.";
  return {};
}

// The stored copy of the row `row` (REMOVEIMAGEFILE on it); the IMG buffer is kept.
void attachListRemoveCopy(const IMAGES_Record& row) {
  const IMAGES_Record keep = IMG.record();
  IMG.record() = row;
  REMOVEIMAGEFILE();
  IMG.record() = keep;
}

std::vector<std::string> attachListSplit(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t p = 0;
  while (p <= s.size()) {
    std::size_t e = s.find(sep, p);
    if (e == std::string::npos) e = s.size();
    parts.push_back(s.substr(p, e - p));
    p = e + 1;
  }
  return parts;
}

}  // namespace

AttachmentList::AttachmentList() : d_(std::make_unique<Impl>()) {}
AttachmentList::~AttachmentList() = default;

void AttachmentList::Init(fw::WindowManager& wm, AttachmentOwner owner, const AttachmentControls& c, int procedure,
                          bool readOnly) {
  Impl& d = *d_;
  d.wm = &wm;
  d.owner = std::move(owner);
  ui::Window& w = wm.W();
  fw::BrowseDesc desc{.list = c.list, .select = "", .insert = "", .change = c.change, .del = "",
                      .updateProcedure = procedure, .stripe = true};
  d.list = std::make_unique<fw::BrowseClass>(wm, IMG.file(), desc);
  d.list->AddSortOrder(&IMG.KEYTYPENUMERICID);
  const std::string type = d.owner.type;
  d.list->AddRange("IMG:Type", rt::Ref::closure([type] { return rt::Value(type); }));
  auto id = d.owner.id;
  d.list->AddRange("IMG:NumericID", rt::Ref::closure([id] { return rt::Value(static_cast<long long>(id())); }));
  d.list->AddField("IMG:Caption");
  d.list->AddField("IMG:ImageType");
  d.list->AddField("IMG:RecordID");
  d.list->Init();
  d.insert = w.feq(c.insert);
  d.del = w.feq(c.del);
  d.change = d.list->ChangeControl;
  d.preview = w.feq(c.preview);
  d.layoutHeight = c.layoutHeight ? c.layoutHeight : w.height;
  if (const ui::Control* pv = w.control(d.preview)) {
    GLO.IMAGEX = pv->x;
    GLO.IMAGEY = pv->y;
    GLO.IMAGEWIDTH = pv->width;
    GLO.IMAGEHEIGHT = pv->height;
  }
  if (readOnly)
    for (int f : {d.insert, d.del})
      if (f) w.setDisable(f, true);
}

fw::BrowseClass& AttachmentList::Browse() { return *d_->list; }
int AttachmentList::ListControl() const { return d_->list ? d_->list->ListControl : 0; }
int AttachmentList::InsertControl() const { return d_->insert; }
int AttachmentList::DeleteControl() const { return d_->del; }
long AttachmentList::Records() const { return d_->list ? d_->list->Records() : 0; }

bool AttachmentList::OwnerHasRows() const {
  const unsigned long id = d_->owner.id();
  const IMAGES_Record keep = IMG.record();
  db::clear(IMG);
  IMG.Type = d_->owner.type;
  IMG.NumericID = static_cast<std::uint32_t>(id);
  bool found = false;
  if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID) && db::next(IMG))
    found = IMG.Type.clip() == d_->owner.type && IMG.NumericID == id;
  IMG.record() = keep;
  return found;
}

std::string AttachmentList::TypeOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return "Other";
  const std::string ext = rt::upper(name.substr(dot + 1)).substr(0, 10);
  const std::string two = ext.substr(0, 2);
  if (two == "PD") return "PDF";
  if (two == "TI" || two == "BM" || two == "JP" || two == "GI" || two == "PN") return "Bitmap";
  if (two == "DO") return "DOC";
  if (two == "PP") return "PPT";
  if (two == "TX") return "TXT";
  if (two == "XL") return "XL";
  if (two == "HT") return "WebPage";
  return "Other";
}

bool AttachmentList::Add(const std::string& path) {
  // The row keeps the original's name in a field of fixed width, and the copy is made from that name:
  // a file inside the company folder is named relative to it, any other must fit whole, else it is
  // refused here, saying why, and nothing is attached (a cut name would store another file, or none).
  std::string kept = path;
  const std::size_t width = IMG.FileName.size();
  const std::string company = DATAPATH.clip();
  if (kept.size() > width && !company.empty() && kept.size() > company.size() + 1 &&
      kept.compare(0, company.size(), company) == 0 && (kept[company.size()] == '/' || kept[company.size()] == '\\'))
    kept = kept.substr(company.size() + 1);
  if (kept.size() > width) {
    ui::Message("The file " + path + " is " + std::to_string(path.size()) +
                    " characters long, and an attachment keeps at most " + std::to_string(width) +
                    " characters of its file's name.|Choose a file with a shorter path.",
                "Attach", ui::Icon::Exclamation);
    return false;
  }
  db::clear(IMG);
  if (fw::access(IMG.file()).PrimeRecord(false) != fw::Level::Benign) {
    ui::Message(fw::ChangesFailureReason() + " Autoincrementing Images", "Attach", ui::Icon::Exclamation);
    return false;
  }
  IMG.Type = d_->owner.type;
  IMG.NumericID = static_cast<std::uint32_t>(d_->owner.id());
  IMG.IDRange.clear();
  IMG.FileName = kept;
  const std::string setting = rt::getIni("Tessaly Corvane", "AttachmentCaption", "F",
                                         rt::joinPath(INIPATH.clip(), "CVSetup.ini"));
  if (setting == "F" || !d_->owner.caption) {
    const std::size_t slash = path.find_last_of("/\\");
    IMG.Caption = slash == std::string::npos ? path : path.substr(slash + 1);
  } else {
    IMG.Caption = d_->owner.caption();
  }
  IMG.ImageType = TypeOf(path);
  const long date = rt::fileDate(path), time = rt::fileTime(path);
  IMG.FileDate = date ? date : rt::today();
  IMG.FileTime = time ? time : rt::clock();
  if (!db::add(IMG.file())) {
    ui::Message(fw::ChangesFailureReason() + " Inserting Images", "Attach", ui::Icon::Exclamation);
    return false;   // nothing is stored for a row that does not exist
  }
  if (!STOREIMAGEFILE()) {
    ui::Message("The file " + path + " could not be stored: " + fw::ChangesFailureReason(), "Attach",
                ui::Icon::Exclamation);
    db::del(IMG.file());
    return false;
  }
  // The copy goes again when the row does (the form it was attached in cancelled).
  db::whenLevelEnds({}, [row = IMG.record()] { attachListRemoveCopy(row); });
  return true;
}

namespace {

void attachListPaths(fw::WindowManager& wm, AttachmentList& a, fw::BrowseClass& list,
                     const std::vector<std::string>& paths) {
  std::vector<std::string> refused;
  bool any = false;
  {
    ui::WaitCursor busy;  // the busy cursor while the files are stored
    for (const auto& p : paths) {
      if (p.empty()) continue;
      const std::string why = attachListRefusal(p);
      if (!why.empty()) {
        refused.push_back(why);
        continue;
      }
      any = a.Add(p) || any;
    }
  }
  if (!refused.empty()) {
    std::string text;
    for (const auto& r : refused) text += (text.empty() ? "" : "|") + r;
    ui::Message(text, "Not Attached", ui::Icon::Exclamation);
  }
  if (any) {
    list.ResetFromFile();
    list.ScrollBottom();
    wm.W().post(ui::Event::NewSelection, list.ListControl);
  }
  wm.ForcedReset = true;
}

}  // namespace

void AttachmentList::TakeDrop(const std::string& data) {
  if (rt::clip(data).empty()) return;
  std::vector<std::string> paths;
  for (auto& p : attachListSplit(data, '|'))
    if (!p.empty()) paths.push_back(p);
  const std::string which = paths.size() > 1 ? "these files" : "this file";
  if (ui::Message("Would you like to attach " + which + "|to " + d_->owner.owner + "?", "Attach?", ui::Icon::Question,
                  ui::Button::Yes | ui::Button::No) != ui::Button::Yes)
    return;
  attachListPaths(*d_->wm, *this, *d_->list, paths);
}

int AttachmentList::TakeAcceptedBefore(int f) {
  Impl& d = *d_;
  if (!f) return -1;
  if (f == d.insert) {
    std::string answer;
    db::clear(SYS);
    if (db::set(SYS.file())) db::next(SYS.file());
    const std::string folder = SYS.DocumentFolder.clip();
    if (!folder.empty()) answer = folder + "/";
    if (!ui::FileDialog("Select one or more files to Attach", answer,
                        "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif;*.png|PDF Files|*.pdf|Document Files|*.doc|"
                        "Spreadsheets|*.xl*|Web Pages|*.htm*;*.php",
                        ui::FileFlag::Multi))
      return fw::Level::Notify;
    std::vector<std::string> paths;
    if (answer.find('|') == std::string::npos) {
      paths.push_back(answer);
    } else {
      const std::vector<std::string> parts = attachListSplit(answer, '|');
      for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(rt::joinPath(parts[0], parts[i]));
    }
    attachListPaths(*d.wm, *this, *d.list, paths);
    return fw::Level::Notify;
  }
  if (f == d.del) {
    if (d.list->Records() == 0 || !d.list->UpdateBuffer()) return fw::Level::Notify;
    if (ui::Message("Are you sure you want to delete the highlighted attachment?", "Confirm Delete",
                    ui::Icon::Question, ui::Button::Yes | ui::Button::No) != ui::Button::Yes)
      return fw::Level::Notify;
    // The stored copy goes once the row's delete is stored (not when the form it was deleted in is
    // cancelled, which keeps the row).
    if (db::del(IMG.file()))
      db::whenLevelEnds([row = IMG.record()] { attachListRemoveCopy(row); });
    else
      ui::Message(fw::ChangesFailureReason() + " Deleting Images", "Attach", ui::Icon::Exclamation);
    d.list->ResetFromFile();
    d.wm->W().post(ui::Event::NewSelection, d.list->ListControl);
    d.wm->ForcedReset = true;
    return fw::Level::Notify;
  }
  return -1;
}

void AttachmentList::TakeAcceptedAfter(int f) {
  if (f && f == d_->change) ShowPreview();
}

// Fits the preview into its frame (the frame grows with the window's height): pictures keep their
// proportions, every kind is centred where it is smaller than the frame.
void AttachmentList::FitPreview(ui::Window& w, ui::Control& img, bool picture) const {
  const long frameX = GLO.IMAGEX, frameY = GLO.IMAGEY, frameW = GLO.IMAGEWIDTH;
  const long frameH = std::max(1L, w.height - d_->layoutHeight + static_cast<long>(GLO.IMAGEHEIGHT));
  ImageSize n = ImageNaturalSize(img.text);
  long width = n.ok() ? std::max(1L, w.fromPixelsX(n.width)) : 32;
  long height = n.ok() ? std::max(1L, w.fromPixelsY(n.height)) : 32;
  if (picture && n.ok()) {
    if (height != frameH) {
      width = width * frameH / height;
      height = frameH;
    }
    if (width > frameW) {
      height = height * frameW / width;
      width = frameW;
    }
  }
  img.width = width;
  img.height = height;
  img.x = width < frameW ? frameX + frameW / 2 - width / 2 : frameX;
  img.y = height < frameH ? frameY + frameH / 2 - height / 2 : frameY;
}

void AttachmentList::ShowPreview() {
  Impl& d = *d_;
  if (!d.preview || !d.list) return;
  ui::Window& w = d.wm->W();
  ui::Control& img = w[d.preview];
  img.text.clear();
  if (d.list->Records() > 0 && d.list->UpdateBuffer()) {
    const std::string t = IMG.ImageType.clip();
    const std::pair<const char*, const char*> pics[] = {{"PDF", "~pdf.gif"}, {"DOC", "~worddoc.gif"},
                                                        {"XL", "~xldoc.gif"}, {"PPT", "~ppdoc.gif"},
                                                        {"TXT", "~textfile.gif"}, {"WebPage", "~web.gif"},
                                                        {"Other", "~OtherFile.gif"}};
    for (const auto& [k, pic] : pics)
      if (t == k) img.text = pic;
    if (img.text.empty()) {
      if (rt::fileExists(IMG.FileName.clip())) img.text = IMG.FileName.clip();
      else if (EXTRACTIMAGEFILE() && !PDFFILENAME.clip().empty()) img.text = PDFFILENAME.clip();
      else img.text = "~nophoto.gif";
    }
    FitPreview(w, img, t == "Image" || t == "Bitmap");
  }
  w.display(d.preview);
}

}  // namespace suite
