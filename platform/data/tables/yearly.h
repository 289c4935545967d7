// Yearly figures per employee and earnings year: federal (PRPRIOR), state (PRPRIORS), local
// (PRPRIORL), deduction (PRPRIORD) and fringe (PRPRIORF). Most figures are kept twice: as
// calculated and as entered by the user (the name ending in "User").
//
// Tables declared with CVN_DATA_RECORDID_TABLE hold only their record id for now; each grows
// (with a list macro of its own) as the procedures that use it are built.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// A figure kept for each quarter and the year, as calculated and as entered by the user, all
// decimal(15,2): Q1<Name>, Q1<Name>User, ... Q4<Name>User, YTD<Name>, YTD<Name>User.
#define CVN_QUARTERLY_FIGURE(FIELD, Name) \
  FIELD(Q1##Name, DECIMAL(15, 2)) FIELD(Q1##Name##User, DECIMAL(15, 2)) \
  FIELD(Q2##Name, DECIMAL(15, 2)) FIELD(Q2##Name##User, DECIMAL(15, 2)) \
  FIELD(Q3##Name, DECIMAL(15, 2)) FIELD(Q3##Name##User, DECIMAL(15, 2)) \
  FIELD(Q4##Name, DECIMAL(15, 2)) FIELD(Q4##Name##User, DECIMAL(15, 2)) \
  FIELD(YTD##Name, DECIMAL(15, 2)) FIELD(YTD##Name##User, DECIMAL(15, 2))

// The same for figures named by quarter: <Prefix>Quarter1, <Prefix>Quarter1User, ... <Prefix>Year,
// <Prefix>YearUser (the prefix may be empty).
#define CVN_QUARTER_COLUMNS(FIELD, Prefix) \
  FIELD(Prefix##Quarter1, DECIMAL(15, 2)) FIELD(Prefix##Quarter1User, DECIMAL(15, 2)) \
  FIELD(Prefix##Quarter2, DECIMAL(15, 2)) FIELD(Prefix##Quarter2User, DECIMAL(15, 2)) \
  FIELD(Prefix##Quarter3, DECIMAL(15, 2)) FIELD(Prefix##Quarter3User, DECIMAL(15, 2)) \
  FIELD(Prefix##Quarter4, DECIMAL(15, 2)) FIELD(Prefix##Quarter4User, DECIMAL(15, 2)) \
  FIELD(Prefix##Year, DECIMAL(15, 2)) FIELD(Prefix##YearUser, DECIMAL(15, 2))


#define PRPRIOR_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(EarningsYear, USHORT) \
  CVN_QUARTERLY_FIGURE(FIELD, FedGross) \
  CVN_QUARTERLY_FIGURE(FIELD, FedTax) \
  CVN_QUARTERLY_FIGURE(FIELD, OtherPay) \
  CVN_QUARTERLY_FIGURE(FIELD, RegHours) \
  CVN_QUARTERLY_FIGURE(FIELD, OvertimeHours) \
  CVN_QUARTERLY_FIGURE(FIELD, PremiumHours) \
  CVN_QUARTERLY_FIGURE(FIELD, SocialSecurity) \
  CVN_QUARTERLY_FIGURE(FIELD, Medicare) \
  CVN_QUARTERLY_FIGURE(FIELD, Tips) \
  CVN_QUARTERLY_FIGURE(FIELD, SSTips) \
  CVN_QUARTERLY_FIGURE(FIELD, Tier2Emple) \
  CVN_QUARTERLY_FIGURE(FIELD, Tier2Emplr) \
  FIELD(YTDNonSS, DECIMAL(15, 2)) \
  FIELD(YTDNonSSUser, DECIMAL(15, 2)) \
  FIELD(YTDNonMC, DECIMAL(15, 2)) \
  FIELD(YTDNonMCUser, DECIMAL(15, 2)) \
  FIELD(YTDVacHours, DECIMAL(15, 2)) \
  FIELD(YTDVacHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDVacDollars, DECIMAL(15, 2)) \
  FIELD(YTDVacDollarsUser, DECIMAL(15, 2)) \
  FIELD(YTDSickHours, DECIMAL(15, 2)) \
  FIELD(YTDSickHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDSickDollars, DECIMAL(15, 2)) \
  FIELD(YTDSickDollarsUser, DECIMAL(15, 2)) \
  FIELD(YTDPenHours, DECIMAL(15, 2)) \
  FIELD(YTDPenHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDPenDollars, DECIMAL(15, 2)) \
  FIELD(YTDPenDollarsUser, DECIMAL(15, 2)) \
  CVN_QUARTERLY_FIGURE(FIELD, AddMedicare) \
  CVN_QUARTERLY_FIGURE(FIELD, SSWages) \
  CVN_QUARTERLY_FIGURE(FIELD, MCWages) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEYEAR, UNIQUE, EmployeeID, EarningsYear) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
CVN_TABLE(PRPRIOR, PRP, "PRPrior", PRPRIOR_TABLE)

#define PRPRIORS_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(EarningsYear, USHORT) \
  CVN_QUARTERLY_FIGURE(FIELD, StateGross) \
  CVN_QUARTERLY_FIGURE(FIELD, UnemploymentWages) \
  FIELD(YTDSDIWage, DECIMAL(15, 2)) \
  CVN_QUARTERLY_FIGURE(FIELD, StateTax) \
  CVN_QUARTERLY_FIGURE(FIELD, StateOtherPay) \
  CVN_QUARTERLY_FIGURE(FIELD, StateNonTaxableDed) \
  CVN_QUARTERLY_FIGURE(FIELD, Disability) \
  CVN_QUARTERLY_FIGURE(FIELD, WCEmployee) \
  CVN_QUARTERLY_FIGURE(FIELD, AddWCEmployee) \
  CVN_QUARTERLY_FIGURE(FIELD, UnempEmployee) \
  CVN_QUARTERLY_FIGURE(FIELD, LiabEmployee) \
  CVN_QUARTERLY_FIGURE(FIELD, SDIEmplr) \
  FIELD(YTDNonSUTA, DECIMAL(15, 2)) \
  FIELD(YTDNonWC, DECIMAL(15, 2)) \
  FIELD(YTDNonLB, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEESTATEYEAR, UNIQUE | PRIMARY, EmployeeID, StateID, EarningsYear)
CVN_TABLE(PRPRIORS, PRPS, "PRPriorS", PRPRIORS_TABLE)

#define PRPRIORL_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(LocalityID, STRING(5)) \
  FIELD(EarningsYear, USHORT) \
  CVN_QUARTERLY_FIGURE(FIELD, LocalGross) \
  CVN_QUARTERLY_FIGURE(FIELD, LocalTax) \
  CVN_QUARTERLY_FIGURE(FIELD, LocalOtherPay) \
  CVN_QUARTERLY_FIGURE(FIELD, LocalNonTaxableDed) \
  KEY(KEYEMPLOYEELOCALITYYEAR, UNIQUE | PRIMARY, EmployeeID, LocalityID, EarningsYear)
CVN_TABLE(PRPRIORL, PRPL, "PRPriorL", PRPRIORL_TABLE)

#define PRPRIORD_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(DedNumber, USHORT) \
  FIELD(EarningsYear, USHORT) \
  CVN_QUARTER_COLUMNS(FIELD, ) \
  CVN_QUARTER_COLUMNS(FIELD, Match) \
  FIELD(Jan, DECIMAL(15, 2)) \
  FIELD(Feb, DECIMAL(15, 2)) \
  FIELD(Mar, DECIMAL(15, 2)) \
  FIELD(Apr, DECIMAL(15, 2)) \
  FIELD(May, DECIMAL(15, 2)) \
  FIELD(Jun, DECIMAL(15, 2)) \
  FIELD(Jul, DECIMAL(15, 2)) \
  FIELD(Aug, DECIMAL(15, 2)) \
  FIELD(Sep, DECIMAL(15, 2)) \
  FIELD(Oct, DECIMAL(15, 2)) \
  FIELD(Nov, DECIMAL(15, 2)) \
  FIELD(Dec, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEEDEDYEAR, UNIQUE | PRIMARY, EmployeeID, DedNumber, EarningsYear)
CVN_TABLE(PRPRIORD, PRPD, "PRPriorD", PRPRIORD_TABLE)

#define PRPRIORF_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(FringeID, ULONG) \
  FIELD(EarningsYear, USHORT) \
  CVN_QUARTER_COLUMNS(FIELD, ) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYEMPLOYEEYEAR, DUP, EmployeeID, EarningsYear, FringeID)
CVN_TABLE(PRPRIORF, PRPF, "PRPriorF", PRPRIORF_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(PRPRIOR, PRP)
CVN_DECLARE_BUFFER(PRPRIORS, PRPS)
CVN_DECLARE_BUFFER(PRPRIORL, PRPL)
CVN_DECLARE_BUFFER(PRPRIORD, PRPD)
CVN_DECLARE_BUFFER(PRPRIORF, PRPF)
