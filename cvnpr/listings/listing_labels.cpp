// Mailing labels (stocks 5160, 5161, 5366), rotary cards (5385) and employee ID cards (8371): one band
// per selected employee, placed side by side by the report engine in the stock's rows and columns.
#include <algorithm>
#include <string>

#include "cvnpr/listings/listing_run.h"
#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/db/file.h"
#include "platform/report/engine.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "cvnpr/listings/listings.h"

namespace cvnpr {

namespace {

std::string cutL(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

std::array<std::string, 5> addressLines() {
  return PackAddressLines({PRE.Address1.clip(), PRE.Address2.clip(),
                           ListingCityLine(PRE.City.clip(), PRE.State.clip(), PRE.Zip.clip()), PRE.Province.clip(),
                           PRE.Country.clip()});
}

void setAddress(report::Report& r, const std::array<std::string, 5>& lines) {
  for (int i = 0; i < 5; ++i) r.setValue("ALINE" + std::to_string(i + 1), lines[static_cast<std::size_t>(i)]);
}

// A picture control loaded from a file and fitted into maxW x maxH (never enlarged); false (and the
// control hidden) when there is no file or it is not a picture.
bool loadFitted(report::Report& r, int control, const std::string& file, long maxW, long maxH) {
  if (file.empty() || !r.loadImage(control, file)) {
    r.setText(control, "");
    r.hide(control);
    return false;
  }
  r.unhide(control);
  report::Rect rc = r.rect(control);
  long w = rc.w, h = rc.h;
  FitPicture(w, h, maxW, maxH);
  rc.w = static_cast<int>(w);
  rc.h = static_cast<int>(h);
  r.setRect(control, rc);
  return true;
}

// A font kept in a setting: typeface, size in points, colour and style as day numbers of dates.
report::Font keptFont(const std::string& face, int size, long colour, long style) {
  report::Font f;
  f.face = face.empty() ? "Arial" : face;
  f.size10 = size > 0 ? size * 10 : 100;
  f.colour = static_cast<std::uint32_t>(colour) & 0xFFFFFF;
  // the runtime's colour is 0x00BBGGRR; the report's is RGB
  f.colour = ((f.colour & 0xFF) << 16) | (f.colour & 0xFF00) | ((f.colour >> 16) & 0xFF);
  if ((style & 0xFFF) >= 700) f.style |= report::kBold;
  if (style & 0x1000) f.style |= report::kItalic;
  if (style & 0x2000) f.style |= report::kUnderline;
  if (style & 0x4000) f.style |= report::kStrikeout;
  return f;
}

enum class LabelKind { L5160, L5161, L5366 };

template <LabelKind K>
class Labels : public ListingRun {
 public:
  Labels(fw::ReportOutput& out, unsigned long id)
      : ListingRun(K == LabelKind::L5160 ? "PRAvery5160" : K == LabelKind::L5161 ? "PRAvery5161" : "PRAvery5366",
                   K == LabelKind::L5160 ? "P134$REPORT" : K == LabelKind::L5161 ? "P153$REPORT" : "P307$REPORT", out,
                   id, rt::joinPath(DATAPATH.clip(), "Employee Labels.pdf")) {}

  void PrintSetting(report::Report& r) override {
    TitleBySetting(r);
    ForEachListedEmployee({.documentsFilter = false, .suffixInRange = false}, [&] {
      const std::string name =
          PRLIM.General != 0
              ? cutL(ListingLegalName(PRE.FirstName.clip(), PRE.Middle.clip(), PRE.LastName.clip(), "", false), 50)
              : PRE.FullName.clip();
      r.setValue("MOD:FULLNAME", name);
      if (K != LabelKind::L5366) setAddress(r, addressLines());
      r.print("LABEL");
      return true;
    });
  }
};

class RotaryCards : public ListingRun {
 public:
  RotaryCards(fw::ReportOutput& out, unsigned long id)
      : ListingRun("PRAvery5385", "P252$REPORT", out, id, rt::joinPath(DATAPATH.clip(), "Employee Labels.pdf")) {}

  void PrintSetting(report::Report& r) override {
    TitleBySetting(r);
    const int photo = r.find("EMPLOYEEPHOTO");
    ForEachListedEmployee({.documentsFilter = false, .suffixInRange = false}, [&] {
      auto labelled = [](const char* caption, const std::string& v, std::size_t len) {
        return rt::trim(v).empty() ? std::string() : cutL(std::string(caption) + v, len);
      };
      r.setValue("LOC:PHONE", labelled("Ph: ", std::string(PRE.Phone.view()), 22));
      r.setValue("LOC:PHONE2", labelled("Ph2: ", std::string(PRE.Phone2.view()), 22));
      r.setValue("LOC:EMAIL", labelled("Email: ", std::string(PRE.Email.view()), 60));
      if (PRLIM.NonTaxDeductions == 1 && loadFitted(r, photo, EmployeePhotoFile(PRE.EmployeeID), 1500, 1500)) {
        report::Rect rc = r.rect(photo);
        rc.x = 3667 - rc.w;
        rc.y = 385;
        r.setRect(photo, rc);
      } else {
        r.setText(photo, "");
        r.hide(photo);
      }
      r.setValue("MOD:FULLNAME",
                 PRLIM.General != 0
                     ? ListingLegalName(PRE.FirstName.clip(), PRE.Middle.clip(), PRE.LastName.clip(), "", false)
                     : PRE.FullName.clip());
      setAddress(r, addressLines());
      r.print("LABEL");
      return true;
    });
  }
};

class IdCards : public ListingRun {
 public:
  IdCards(fw::ReportOutput& out, unsigned long id)
      : ListingRun("PrintIDCards", "P272$REPORT", out, id, rt::joinPath(DATAPATH.clip(), "Employee ID Cards.pdf")) {}

  void PrintSetting(report::Report& r) override {
    TitleBySetting(r);
    const int company = r.find("COMPANYNAME");
    // a font never designed (no typeface, no size) keeps the card's own
    if (!PRLIM.Filename.clip().empty() || PRLIM.SelectedCheckDates != 0)
      r.setFont(company, keptFont(PRLIM.Filename.clip(), PRLIM.SelectedCheckDates, PRLIM.CheckDateFrom, PRLIM.CheckDateTo));
    const bool infoDesigned = !PRLIM.FieldList.clip().empty() || PRLIM.SelectedDates != 0;
    const report::Font info = keptFont(PRLIM.FieldList.clip(), PRLIM.SelectedDates, PRLIM.DateFrom, PRLIM.DateTo);
    for (const report::Control& c : r.layout().controls) {
      if (!infoDesigned) break;
      const std::string u = rt::upper(c.use);
      if (u == "MOD:FULLNAME" || rt::startsWith(u, "ALINE") || u == "PRE:HIREDATE" || u == "CARDSSN" ||
          rt::upper(c.name) == "STRING11")
        r.setFont(c.number, info);
    }
    // the places the design window gave the card's items
    const IdCardPlaces places = ReadIdCardPlaces(PRLIM.LimitID);
    const IdCardPlaces card = ReadIdCardPlaces(0);   // the card's own places
    auto moveTo = [&](const char* control, int x, int y) {
      const int n = r.find(control);
      report::Rect rc = r.rect(n);
      rc.x = x;
      rc.y = y;
      r.setRect(n, rc);
    };
    {
      const auto [nx, ny] = places.at("NAME");
      moveTo("?MOD:FULLNAME", nx, ny);
      const auto [ax, ay] = places.at("ADDRESS");
      for (int i = 0; i < 5; ++i) moveTo(("?ALINE" + std::to_string(i + 1)).c_str(), ax, ay + 125 * i);
      const auto [hx, hy] = places.at("HIRED");
      moveTo("STRING11", hx, hy);
      moveTo("?PRE:HireDate", hx + 396, hy);
      const auto [sx, sy] = places.at("SSN");
      moveTo("?CARDSSN", sx, sy);
      const auto [lx, ly] = places.at("LOGO");
      moveTo("LOGO", lx, ly);
      const auto [cx, cy] = places.at("COMPANY");
      moveTo("COMPANYNAME", cx, cy);
    }
    std::string choice = PRLIM.ReportBasedOn.clip();
    const int logo = r.find("LOGO");
    if (choice != "N" && !loadFitted(r, logo, SettingLogoFile(PRLIM.LimitID), 1450, 650)) choice = "N";
    if (choice == "N") {
      r.hide(logo);
    } else if (choice == "C") {
      const report::Rect lr = r.rect(logo);
      report::Rect cr = r.rect(company);
      cr.x = lr.x + lr.w + 50;
      cr.w = 3450 - cr.x;
      // beside the logo the name has less room than the card's width: it goes on as many lines as the
      // logo's height holds, never cut ("... Inc." lost)
      cr.h = std::max(cr.h, lr.h);
      r.setRect(company, cr);
      r.setWrap(company);
      r.setAlign(company, report::Align::Left);
    } else if (choice == "L") {
      r.hide(company);
    }
    const int photo = r.find("EMPLOYEEPHOTO");
    // the photograph: its placed box, right-aligned in it; with "Logo Only" an unmoved photograph rises
    // to the top
    const bool photoMoved = places.at("PHOTO") != card.at("PHOTO");
    const int photoLeft = places.at("PHOTO").first, photoTop = !photoMoved && choice == "L" ? 146 : places.at("PHOTO").second;
    const bool withAddress = PRLIM.Labor != 0, withHire = PRLIM.Material != 0, withSsn = PRLIM.Subcontract != 0;
    if (!withHire) r.setText("STRING11", "");
    // a user without the right to see pay amounts sees the last four digits only, as in the listings
    db::clear(USR.file());
    USR.UserID = USERID.clip();
    if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
    const int ssnMode = USR.ShowPayAmounts != 0 ? 0 : 2;
    ForEachListedEmployee({.documentsFilter = true, .suffixInRange = true}, [&] {
      r.setValue("MOD:FULLNAME",
                 PRLIM.General != 0
                     ? ListingLegalName(PRE.FirstName.clip(), PRE.Middle.clip(), PRE.LastName.clip(), PRE.Suffix.clip(), true)
                     : PRE.FullName.clip());
      // without the address no address line prints at all (street, city line, province, country)
      setAddress(r, withAddress ? addressLines() : std::array<std::string, 5>{});
      if (!withHire) PRE.HireDate = 0;
      r.setValue("CARDSSN", withSsn ? ListingSsnText(static_cast<long>(PRE.SSN), ssnMode) : std::string());
      // the photograph fits the card's height below the logo: at most 1400 square
      if (loadFitted(r, photo, EmployeePhotoFile(PRE.EmployeeID), 1400, 1400)) {
        report::Rect rc = r.rect(photo);
        rc.x = photoLeft + 1400 - rc.w;
        rc.y = photoTop;
        r.setRect(photo, rc);
      }
      r.setValue("PRE:HireDate", static_cast<long long>(static_cast<long>(PRE.HireDate)));
      r.print("LABEL");
      return true;
    });
  }
};

}  // namespace

}  // namespace cvnpr

void PRAvery5160() { cvnpr::RunListing<cvnpr::Labels<cvnpr::LabelKind::L5160>>(false); }
void PRAvery5161() { cvnpr::RunListing<cvnpr::Labels<cvnpr::LabelKind::L5161>>(false); }
void PRAvery5366() { cvnpr::RunListing<cvnpr::Labels<cvnpr::LabelKind::L5366>>(false); }
void PRAvery5385() { cvnpr::RunListing<cvnpr::RotaryCards>(false); }
void PrintIDCards() { cvnpr::RunListing<cvnpr::IdCards>(false); }
