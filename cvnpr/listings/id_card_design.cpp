// DesignIDCards: the design of an ID card setting. The user places the card's fields and the photograph
// on a sample card with the mouse (press on a field, drag, let go), chooses the logo and what the card
// includes, the two fonts and the logo file. The places are kept with the setting ("IDCardPlace" value
// rows, written on OK like the logo row); the choices and fonts go into the setting's buffer, which the
// settings form saves.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/frame/kept_path.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/listings/listings.h"
#include "platform/data/cvndata.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/components.h"
#include "platform/framework/file_manager.h"
#include "platform/report/pagefile.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/image_info.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprel);

namespace cvnpr {

namespace {

constexpr int kCardW = 3500, kCardH = 2000;
// The logo file as its row in the pictures table keeps it.
constexpr PathField kLogoField{.kind = "file", .keeper = "the logo of an ID card", .caption = "Logo File"};
constexpr const char* kPlaceList = "IDCardPlace";

struct Item {
  const char* name;
  const char* caption;
  int x, y, w, h;
};
// The card's items with their default places and sizes (thousandths of an inch from the card's corner).
const Item kItems[] = {
    {"NAME", "Name", 156, 780, 1700, 140},     {"ADDRESS", "Address", 156, 905, 1700, 640},
    {"HIRED", "Hire date", 156, 1565, 1296, 140}, {"SSN", "Social security #", 156, 1715, 1200, 140},
    {"PHOTO", "Photograph", 2000, 500, 1400, 1400}, {"LOGO", "Logo", 135, 146, 1450, 650},
    {"COMPANY", "Company name", 10, 167, 3465, 200},
};

const Item* itemOf(const std::string& name) {
  for (const Item& i : kItems)
    if (name == i.name) return &i;
  return nullptr;
}

std::string inches(int t) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", t / 1000.0);
  return b;
}

}  // namespace

IdCardPlaces ReadIdCardPlaces(unsigned long limitId) {
  IdCardPlaces p;
  for (const Item& i : kItems) p[i.name] = {i.x, i.y};
  fw::access(LL.file()).Open();
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = static_cast<std::uint32_t>(limitId);
  LL.FieldName = kPlaceList;
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT)) {
    while (db::next(LL.file())) {
      if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != limitId ||
          !rt::equalNoCase(LL.FieldName.clip(), kPlaceList))
        break;
      const std::string name = rt::upper(LL.StringValue.clip());
      if (!itemOf(name)) continue;
      const unsigned long v = LL.NumericValue;
      p[name] = {static_cast<int>(v / 10000), static_cast<int>(v % 10000)};
    }
  }
  fw::access(LL.file()).Close();
  return p;
}

bool WriteIdCardPlaces(unsigned long limitId, const IdCardPlaces& places) {
  bool ok = true;
  fw::access(LL.file()).Open();
  for (;;) {   // the setting's earlier places go first
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = static_cast<std::uint32_t>(limitId);
    LL.FieldName = kPlaceList;
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT) || !db::next(LL.file())) break;
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != limitId ||
        !rt::equalNoCase(LL.FieldName.clip(), kPlaceList))
      break;
    if (!db::del(LL.file())) {
      ok = false;
      break;
    }
  }
  for (const Item& i : kItems) {
    auto it = places.find(i.name);
    if (it == places.end() || (it->second.first == i.x && it->second.second == i.y)) continue;
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = static_cast<std::uint32_t>(limitId);
    LL.FieldName = kPlaceList;
    LL.StringValue = i.name;
    LL.NumericValue = static_cast<std::uint32_t>(it->second.first * 10000 + it->second.second);
    if (!db::add(LL.file())) ok = false;
  }
  fw::access(LL.file()).Close();
  return ok;
}

namespace {

class DesignWindow : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  IdCardPlaces places;
  std::string photoFile, keptFile;
  std::string picture;   // the sample card's picture file
  std::string dragging;
  int downX = 0, downY = 0;
  fw::SelectFileClass fileDialog;

  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    places = ReadIdCardPlaces(PRLIM.LimitID);
    // the logo file: the stored row's file name whenever a row exists (never blank when a logo is kept)
    fw::access(IMG.file()).Open();
    if (findLogo()) photoFile = ShownPathName(IMG.FileName.clip());
    keptFile = photoFile;
    fw::access(IMG.file()).Close();
    W().bindUse("?PhotoFile", ui::bind(photoFile));
    fileDialog.Init();
    fileDialog.SetMask("Bitmap Files", "*.bmp");
    fileDialog.AddMask("All Files", "*.*");
    fileDialog.WindowTitle = "Select a Logo File";
    paint();
    frame.Open(*this, {Feq("?OK")});
    return rc;
  }

  ~DesignWindow() override {
    std::error_code ec;
    if (!picture.empty()) std::remove(picture.c_str());
  }

  bool findLogo() {
    db::clear(IMG.file());
    IMG.Type = "PRLimits";
    IMG.NumericID = PRLIM.LimitID;
    if (!db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID)) return false;
    while (db::next(IMG.file())) {
      if (!rt::equalNoCase(IMG.Type.clip(), "PRLimits") || IMG.NumericID != PRLIM.LimitID) return false;
      if (IMG.Caption.clip().empty()) return true;
    }
    return false;
  }

  // The item's size on the card (the logo as its file fits the logo's box).
  std::pair<int, int> sizeOf(const Item& i) const {
    if (std::string(i.name) == "LOGO" && !photoFile.empty()) {
      const suite::ImageSize n = suite::ImageNaturalSize(photoFile);
      if (n.ok()) {
        long w = n.width * 1000 / 96, h = n.height * 1000 / 96;
        FitPicture(w, h, 1450, 650);
        return {static_cast<int>(w), static_cast<int>(h)};
      }
    }
    return {i.w, i.h};
  }

  bool shown(const Item& i) const {
    const std::string choice = PRLIM.ReportBasedOn.clip(), n = i.name;
    if (n == "LOGO") return choice == "C" || choice == "L";
    if (n == "COMPANY") return choice != "L";
    return true;
  }

  // The sample card as a picture, for the person at the desktop (nobody sees it in a script).
  void paint() {
    report::Page pg;
    pg.width = kCardW;
    pg.height = kCardH;
    const std::uint16_t info = pg.fontIndex({PRLIM.FieldList.clip().empty() ? "Arial" : PRLIM.FieldList.clip(),
                                             PRLIM.SelectedDates ? PRLIM.SelectedDates * 10 : 100, 0});
    const std::uint16_t company = pg.fontIndex(
        {PRLIM.Filename.clip().empty() ? "Times New Roman" : PRLIM.Filename.clip(),
         PRLIM.SelectedCheckDates ? PRLIM.SelectedCheckDates * 10 : 120,
         static_cast<std::uint8_t>(PRLIM.Filename.clip().empty() ? report::kBold | report::kItalic : 0)});
    auto box = [&](int x, int y, int w, int h, std::uint32_t pen) {
      report::PageItem it;
      it.kind = report::ItemKind::Box;
      it.x = x, it.y = y, it.w = w, it.h = h, it.colour = pen, it.penWidth = 8;
      pg.items.push_back(it);
    };
    auto text = [&](int x, int y, int w, int h, std::uint16_t font, const std::string& s, std::uint8_t align = 0) {
      report::PageItem it;
      it.kind = report::ItemKind::Text;
      it.x = x, it.y = y, it.w = w, it.h = h, it.font = font, it.align = align, it.text = s;
      pg.items.push_back(it);
    };
    box(0, 0, kCardW, kCardH, 0x000000);
    for (const Item& i : kItems) {
      if (!shown(i)) continue;
      const auto [x, y] = places.at(i.name);
      const auto [w, h] = sizeOf(i);
      const std::string n = i.name;
      if (n == "NAME") text(x, y, w, h, info, "John Q. Sample");
      if (n == "ADDRESS") {
        text(x, y, w, 125, info, "1234 Main Street");
        text(x, y + 125, w, 125, info, "Anytown, KY 40000");
      }
      if (n == "HIRED") text(x, y, w, h, info, "Hired: 1/15/24");
      if (n == "SSN") text(x, y, w, h, info, "123-45-6789");
      if (n == "COMPANY") {
        if (PRLIM.ReportBasedOn.clip() == "C") {   // beside the logo, as the card prints it
          const Item& logo = *itemOf("LOGO");
          const int left = places.at("LOGO").first + sizeOf(logo).first + 50;
          text(left, y, std::max(0, 3450 - left), h, company, COMPANYNAME.clip());
        } else {
          text(x, y, w, h, company, COMPANYNAME.clip(), 1);
        }
      }
      if (n == "PHOTO") {
        box(x, y, w, h, 0x808080);
        text(x, y + h / 2 - 70, w, 140, info, "Photograph", 1);
      }
      if (n == "LOGO") {
        if (!photoFile.empty() && suite::ImageNaturalSize(photoFile).ok()) {
          report::PageItem it;
          it.kind = report::ItemKind::Image;
          it.x = x, it.y = y, it.w = w, it.h = h, it.text = photoFile;
          pg.items.push_back(it);
        } else {
          box(x, y, w, h, 0x808080);
          text(x, y + h / 2 - 70, w, 140, info, "Logo", 1);
        }
      }
      if (n == dragging) box(x - 20, y - 20, w + 40, h + 40, 0x0000FF);
    }
    if (!ui::driver().shows()) return;
    const std::string page = rt::tempFileName("cvnidc-", {}, ".page");
    const std::string png = rt::tempFileName("cvnidc-", {}, ".png");
    std::string error;
    const bool ok = report::writePageFile(page, pg, error) && report::writePng(page, png, 96, error);
    std::remove(page.c_str());
    if (!picture.empty()) std::remove(picture.c_str());
    picture = ok ? png : std::string();
    W().setText(Feq("?Card"), picture);
  }

  // ---- the mouse on the card: "x y width height" in pixels of the card as the driver shows it
  bool cardPoint(const std::string& data, int& x, int& y) const {
    std::istringstream in(data);
    double px = 0, py = 0, w = 0, h = 0;
    if (!(in >> px >> py >> w >> h) || w <= 0 || h <= 0) return false;
    x = static_cast<int>(px * kCardW / w);
    y = static_cast<int>(py * kCardH / h);
    return true;
  }

  void mouse(int ev, const std::string& data) {
    int x = 0, y = 0;
    if (!cardPoint(data, x, y)) return;
    if (ev == ui::Event::MouseDown) {
      dragging.clear();
      for (const Item& i : kItems) {   // the small fields first, then the photograph, logo and company
        if (!shown(i)) continue;
        const auto [ix, iy] = places.at(i.name);
        const auto [w, h] = sizeOf(i);
        if (x >= ix && x < ix + w && y >= iy && y < iy + h) {
          dragging = i.name;
          break;
        }
      }
      downX = x;
      downY = y;
      return;
    }
    if (dragging.empty()) return;
    const Item& i = *itemOf(dragging);
    const auto [w, h] = sizeOf(i);
    auto& p = places[dragging];
    const int nx = std::clamp(p.first + x - downX, 0, std::max(0, kCardW - w));
    const int ny = std::clamp(p.second + y - downY, 0, std::max(0, kCardH - h));
    W().setText(Feq("?Placed"), std::string(i.caption) + " at " + inches(nx) + ", " + inches(ny) + " in");
    if (ev == ui::Event::MouseUp) {
      p = {nx, ny};
      dragging.clear();
      paint();
    }
  }

  int TakeEvent() override {
    const int ev = Event();
    if (Field() == Feq("?Card") && (ev == ui::Event::MouseDown || ev == ui::Event::MouseMove || ev == ui::Event::MouseUp)) {
      mouse(ev, W().eventData());
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  bool fontDialog(const char* title, rt::FString<100>& face, std::uint8_t& size, rt::DateField& colour,
                  rt::DateField& style) {
    ui::FontChoice f;
    f.name = face.clip();
    f.size = size;
    f.colour = static_cast<long>(colour);
    f.style = static_cast<int>(static_cast<long>(style));
    if (!ui::FontDialog(title, f)) return false;
    face = f.name;
    size = static_cast<std::uint8_t>(std::clamp(f.size, 0, 255));
    colour = f.colour;
    style = f.style;
    return true;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == Feq("?PRLIM:ReportBasedOn") && !InAcceptAll()) {
      Update();
      paint();
    } else if (f == Feq("?COFONT")) {
      Update();
      if (fontDialog("Choose font for Company Name", PRLIM.Filename, PRLIM.SelectedCheckDates, PRLIM.CheckDateFrom,
                     PRLIM.CheckDateTo))
        paint();
      return fw::Level::Notify;
    } else if (f == Feq("?EMPFONT")) {
      Update();
      if (fontDialog("Choose font for Employee Information", PRLIM.FieldList, PRLIM.SelectedDates, PRLIM.DateFrom,
                     PRLIM.DateTo))
        paint();
      return fw::Level::Notify;
    } else if (f == Feq("?LookupFile")) {
      Update();
      keptFile = photoFile;
      fileDialog.DefaultFile = photoFile;
      const std::string chosen = fileDialog.Ask();
      if (!chosen.empty()) photoFile = chosen;
      W().display();
      if (photoFile != keptFile) acceptPhotoFile();
      return fw::Level::Notify;
    } else if (f == Feq("?PhotoFile") && !InAcceptAll()) {
      Update();
      acceptPhotoFile();
    } else if (f == Feq("?OK")) {
      Update();
      if (!writeLogo()) return fw::Level::Notify;
      WriteIdCardPlaces(PRLIM.LimitID, places);
    }
    return FramedWindow::TakeAccepted();
  }

  // A chosen file that is not a picture is refused, and so is one the logo's row cannot keep whole
  // (one inside the company folder is kept relative to it); the name stays as it was.
  void acceptPhotoFile() {
    std::string kept;
    if (!photoFile.empty() && !KeepPathOrRefuse(photoFile, IMG.FileName.size(), kept, kLogoField)) {
      photoFile = keptFile;
      W().display();
      return;
    }
    if (!photoFile.empty() && !suite::ImageNaturalSize(photoFile).ok()) {
      ui::Message("The file " + photoFile + " is not a picture this card can show.|Choose a bitmap, PNG, GIF or JPEG file.",
                  "Not a Picture", ui::Icon::Exclamation);
      photoFile = keptFile;
      W().display();
      return;
    }
    keptFile = photoFile;
    paint();
  }

  // The logo row of the setting and its stored picture: added, changed, or removed when the name was
  // cleared. False (the window stays open) when a write failed.
  bool writeLogo() {
    // the name as the row keeps it: relative inside the company folder, else whole; refused (the window
    // stays open) when it does not fit
    std::string kept;
    if (!photoFile.empty() && !KeepPathOrRefuse(photoFile, IMG.FileName.size(), kept, kLogoField)) {
      Select(Feq("?PhotoFile"));
      return false;
    }
    fw::access(IMG.file()).Open();
    bool ok = true;
    const bool found = findLogo();
    if (!found && !photoFile.empty()) {
      db::clear(IMG.file());
      if (!db::primeAutoNumber(IMG.KEYRECORDID)) {
        ui::Message(rt::error() + " AutoIncrementing Images", "Record Not Saved", ui::Icon::Exclamation);
        ok = false;
      } else {
        IMG.Type = "PRLimits";
        IMG.NumericID = PRLIM.LimitID;
        IMG.Caption = "";
        IMG.FileName = kept;
        const long d = GETFILEDATE(photoFile), t = GETFILETIME(photoFile);
        IMG.FileDate = d ? d : rt::today();
        IMG.FileTime = t ? t : rt::clock();
        if (!db::add(IMG.file())) {
          ui::Message(rt::error() + " Inserting Images", "Record Not Saved", ui::Icon::Exclamation);
          ok = false;
        } else {
          STOREIMAGEFILE();
        }
      }
    } else if (found && photoFile.empty()) {
      REMOVEIMAGEFILE();
      if (!db::del(IMG.file())) {
        ui::Message(rt::error() + " Deleting Images", "Record Not Saved", ui::Icon::Exclamation);
        ok = false;
      }
    } else if (found && kept != IMG.FileName.clip()) {
      IMG.FileName = kept;
      if (!db::put(IMG.file())) {
        ui::Message(rt::error() + " Saving Images", "Record Not Saved", ui::Icon::Exclamation);
        ok = false;
      } else {
        REMOVEIMAGEFILE();
        STOREIMAGEFILE();
      }
    }
    fw::access(IMG.file()).Close();
    return ok;
  }
};

}  // namespace

}  // namespace cvnpr

void DesignIDCards() {
  (void)cvnprel_templates();
  cvnpr::DesignWindow wm({.procedure = "DesignIDCards", .templateFile = "cvnpr$cvnprel", .label = "P292$WINDOW",
                          .files = {&IMG.file(), &PRLIM.file(), &SYS.file(), &LL.file()}});
  wm.CloseResponse = fw::RequestCancelled;
  wm.Run();
}
