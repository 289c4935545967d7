// The demonstration year's injury and illness cases: five recordable cases of the year, one of the
// December before (reported in January), and a history entry that is no case.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"

namespace cvnpr {

namespace {

struct DemoIncident {
  std::uint16_t employee;
  int month, day, year;
  const char* caseNo;
  const char* jobTitle;
  const char* location;
  const char* description;
  int classification;
  int daysAway, daysRestricted;
  const char* type;
  bool emergencyRoom, inpatient;
  int startHour, eventHour, eventMinute;  // eventHour -1: the time is not known
  const char* before;
  const char* happened;
  const char* object;
};

const DemoIncident kDemoIncidents[] = {
    {7, 12, 29, kDemoYear - 1, "2025-007", "Carpenter", "Job 2601 roof edge", "Fractured left wrist in fall from ladder",
     2, 21, 0, "I", true, false, 7, 10, 15, "Setting roof trusses from an extension ladder",
     "The ladder slid on frost and he fell about eight feet onto the deck", "Extension ladder"},
    {3, 2, 17, kDemoYear, "2026-001", "Carpenter", "Job 2601 north stair", "Laceration to left hand from circular saw", 4,
     0, 0, "I", false, false, 7, 9, 40, "Cutting stair stringers with a circular saw",
     "The saw kicked back and the blade struck his left hand", "Circular saw"},
    {13, 4, 8, kDemoYear, "2026-002", "Laborer", "Job 2602 trench east side",
     "Sprained right ankle stepping off trench box", 2, 6, 4, "I", true, false, 7, 13, 5,
     "Climbing out of the trench after setting pipe", "He stepped off the trench box onto loose soil and rolled his ankle",
     "Trench box"},
    {9, 6, 23, kDemoYear, "2026-003", "Wireman", "Job 2601 electrical room",
     "Electrical burn to right forearm from energized panel", 3, 0, 10, "I", true, true, 6, 11, 20,
     "Terminating feeders in a panel", "The panel had been re-energized and an arc burned his forearm",
     "Energized electrical panel"},
    {14, 8, 12, kDemoYear, "2026-004", "Laborer", "Job 2602 concrete pour",
     "Contact dermatitis on both hands from wet cement", 4, 0, 0, "S", false, false, 7, -1, 0,
     "Finishing a slab pour", "Wet cement soaked through torn gloves over the shift", "Wet portland cement"},
    {19, 10, 5, kDemoYear, "2026-005", "Laborer", "Yard saw shop",
     "Hearing loss, both ears (standard threshold shift)", 4, 0, 0, "H", false, false, 7, -1, 0,
     "Cutting block and pavers with a cut-off saw", "The annual audiogram showed a standard threshold shift in both ears",
     "Cut-off saw noise"},
};

}  // namespace

bool AddDemoYearIncidents(std::string& error) {
  db::File& f = PREH.file();
  const bool opened = !f.isOpen() && db::open(f);
  bool ok = f.isOpen();
  for (const DemoIncident& d : kDemoIncidents) {
    if (!ok) break;
    db::clear(f);
    ok = db::primeAutoNumber(PREH.KEYRECORDID);
    if (!ok) break;
    PREH.EmployeeID = d.employee;
    PREH.Date = rt::date(d.month, d.day, d.year);
    PREH.Type = "Injury";
    PREH.Description = d.description;
    PREH.CaseNo = d.caseNo;
    PREH.Location = d.location;
    PREH.Classification = static_cast<std::uint8_t>(d.classification);
    PREH.DaysAway = static_cast<std::uint16_t>(d.daysAway);
    PREH.DaysRestricted = static_cast<std::uint16_t>(d.daysRestricted);
    PREH.InjuryType = d.type;
    PREH.JobTitle = d.jobTitle;
    PREH.Physician = d.emergencyRoom ? "Dr. Lena Marsh" : "";
    if (d.emergencyRoom) {
      PREH.Facility = "Riverside Medical Center";
      PREH.FacilityAddress = "500 Hospital Drive";
      PREH.FacilityCity = "Louisville";
      PREH.FacilityState = "KY";
      PREH.FacilityZip = "40202";
    }
    PREH.EmergencyRoom = d.emergencyRoom ? 1 : 0;
    PREH.InPatient = d.inpatient ? 1 : 0;
    PREH.StartTime = rt::makeTime(d.startHour, 0);
    PREH.EventTime = d.eventHour < 0 ? 0 : rt::makeTime(d.eventHour, d.eventMinute);
    PREH.PreIncident = d.before;
    PREH.WhatHappened = d.happened;
    PREH.InjuryDescription = d.description;
    PREH.ObjectSubstance = d.object;
    PREH.CompletedBy = "Quentin Nash";
    PREH.Title = "Project Manager";
    PREH.Phone = "(502) 555-0100";
    PREH.CompletionDate = rt::date(d.month, d.day, d.year) + 3;
    ok = db::add(f);
  }
  if (ok) {
    // a raise is history too, and no case
    db::clear(f);
    ok = db::primeAutoNumber(PREH.KEYRECORDID);
    if (ok) {
      PREH.EmployeeID = 5;
      PREH.Date = rt::date(7, 1, kDemoYear);
      PREH.Type = "Raise";
      PREH.Description = "Journeyman scale";
      ok = db::add(f);
    }
  }
  if (!ok) error = "The injury and illness cases cannot be added: " + rt::error();
  if (opened) db::close(f);
  return ok;
}

}  // namespace cvnpr
