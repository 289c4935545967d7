// The short employee lists: the address list (three across), the name-and-number list (three across)
// and the phone list (two across), each numbered down the columns.
#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/listings/listing_run.h"
#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/report/engine.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace cvnpr {

namespace {

struct Entry {
  std::string last, first, middle, suffix, fullName, phone;
  std::uint16_t id = 0;
  std::array<std::string, 5> address;
};

enum class ShortKind { Address, NameAndNumber, Phone };

struct ShortSpec {
  const char* procedure;
  const char* label;
  int columns, rows;
  const char* heading;
};

ShortSpec specOf(ShortKind k) {
  switch (k) {
    case ShortKind::Address: return {"PrintEmployeeListAddressOnly", "P94$REPORT", 3, 11, ""};
    case ShortKind::NameAndNumber: return {"PrintEmployeeListNameandNumber", "P172$REPORT", 3, 63, "ID\tName"};
    case ShortKind::Phone: break;
  }
  return {"PrintEmployeeListPhone", "P195$REPORT", 2, 58, "ID\tName\tPhone"};
}

std::string cutS(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

template <ShortKind K>
class ShortList : public ListingRun {
 public:
  ShortList(fw::ReportOutput& out, unsigned long id)
      : ListingRun(specOf(K).procedure, specOf(K).label, out, id, rt::joinPath(DATAPATH.clip(), "Employee Listing.pdf")) {}

  void PrintSetting(report::Report& r) override {
    TitleBySetting(r);
    const ShortSpec spec = specOf(K);
    StartList(r, spec.heading);
    std::vector<Entry> entries;
    const bool legal = PRLIM.General != 0;
    ForEachListedEmployee({.documentsFilter = true, .suffixInRange = true}, [&] {
      Entry e;
      e.last = PRE.LastName.clip();
      e.first = PRE.FirstName.clip();
      e.middle = PRE.Middle.clip();
      e.suffix = PRE.Suffix.clip();
      e.id = PRE.EmployeeID;
      e.fullName = cutS(legal ? ListingLegalName(e.first, e.middle, e.last, e.suffix, true) : PRE.FullName.clip(), 35);
      e.phone = cutS(PRE.Phone.clip(), 14);
      if (K == ShortKind::Address) {
        e.address = {cutS(PRE.Address1.clip(), 30), cutS(PRE.Address2.clip(), 30),
                     ListingCityLine(cutS(PRE.City.clip(), 20), PRE.State.clip(), PRE.Zip.clip()), PRE.Province.clip(),
                     PRE.Country.clip()};
        e.address = PackAddressLines(e.address);
      }
      entries.push_back(std::move(e));
      return true;
    });
    const std::string order = PRLIM.PrintOrder.clip();
    if (order == "A")
      std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        auto key = [](const Entry& e) {
          return rt::upper(rt::pad(e.last, 20) + rt::pad(e.first, 20) + rt::pad(e.middle, 20) + rt::pad(e.suffix, 8));
        };
        return key(a) < key(b);
      });
    else if (order == "N")
      std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });

    for (const std::vector<long>& row : ColumnOrder(static_cast<long>(entries.size()), spec.columns, spec.rows)) {
      for (long k : row) {
        const Entry& e = entries[static_cast<std::size_t>(k - 1)];
        r.setValue("RQ:EMPLOYEEID", static_cast<long long>(e.id));
        r.setValue("RQ:FULLNAME", e.fullName);
        if (K == ShortKind::Address) {
          const char* names[5] = {"LINEONE", "LINETWO", "LINETHREE", "LINEFOUR", "LINEFIVE"};
          for (int i = 0; i < 5; ++i) r.setValue(names[i], e.address[i]);
          r.print("DETAIL");
          exportLines.push_back(e.fullName);
          for (int i = 0; i < 3; ++i)
            if (!rt::trim(e.address[i]).empty()) exportLines.push_back(rt::clip(e.address[i]));
          exportLines.emplace_back();
        } else {
          r.setValue("RQ:PHONE", e.phone);
          r.print("DETAIL");
          exportLines.push_back(std::to_string(e.id) + "\t" + e.fullName +
                                (K == ShortKind::Phone ? "\t" + e.phone : std::string()));
        }
      }
    }
  }
};

}  // namespace

}  // namespace cvnpr

void PrintEmployeeListAddressOnly() { cvnpr::RunListing<cvnpr::ShortList<cvnpr::ShortKind::Address>>(true); }
void PrintEmployeeListNameandNumber() { cvnpr::RunListing<cvnpr::ShortList<cvnpr::ShortKind::NameAndNumber>>(true); }
void PrintEmployeeListPhone() { cvnpr::RunListing<cvnpr::ShortList<cvnpr::ShortKind::Phone>>(true); }
