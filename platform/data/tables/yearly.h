// Yearly figures per employee and earnings year: federal (PRPRIOR), state (PRPRIORS), local
// (PRPRIORL), deduction (PRPRIORD) and fringe (PRPRIORF). Most figures are kept twice: as
// calculated and as entered by the user (the name ending in "User").
//
// Tables declared with CVN_DATA_RECORDID_TABLE hold only their record id for now; each grows
// (with a list macro of its own) as the procedures that use it are built.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

#define PRPRIOR_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(EarningsYear, USHORT) \
  FIELD(Q1FedGross, DECIMAL(15, 2)) \
  FIELD(Q1FedGrossUser, DECIMAL(15, 2)) \
  FIELD(Q2FedGross, DECIMAL(15, 2)) \
  FIELD(Q2FedGrossUser, DECIMAL(15, 2)) \
  FIELD(Q3FedGross, DECIMAL(15, 2)) \
  FIELD(Q3FedGrossUser, DECIMAL(15, 2)) \
  FIELD(Q4FedGross, DECIMAL(15, 2)) \
  FIELD(Q4FedGrossUser, DECIMAL(15, 2)) \
  FIELD(YTDFedGross, DECIMAL(15, 2)) \
  FIELD(YTDFedGrossUser, DECIMAL(15, 2)) \
  FIELD(Q1FedTax, DECIMAL(15, 2)) \
  FIELD(Q1FedTaxUser, DECIMAL(15, 2)) \
  FIELD(Q2FedTax, DECIMAL(15, 2)) \
  FIELD(Q2FedTaxUser, DECIMAL(15, 2)) \
  FIELD(Q3FedTax, DECIMAL(15, 2)) \
  FIELD(Q3FedTaxUser, DECIMAL(15, 2)) \
  FIELD(Q4FedTax, DECIMAL(15, 2)) \
  FIELD(Q4FedTaxUser, DECIMAL(15, 2)) \
  FIELD(YTDFedTax, DECIMAL(15, 2)) \
  FIELD(YTDFedTaxUser, DECIMAL(15, 2)) \
  FIELD(Q1OtherPay, DECIMAL(15, 2)) \
  FIELD(Q1OtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q2OtherPay, DECIMAL(15, 2)) \
  FIELD(Q2OtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q3OtherPay, DECIMAL(15, 2)) \
  FIELD(Q3OtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q4OtherPay, DECIMAL(15, 2)) \
  FIELD(Q4OtherPayUser, DECIMAL(15, 2)) \
  FIELD(YTDOtherPay, DECIMAL(15, 2)) \
  FIELD(YTDOtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q1RegHours, DECIMAL(15, 2)) \
  FIELD(Q1RegHoursUser, DECIMAL(15, 2)) \
  FIELD(Q2RegHours, DECIMAL(15, 2)) \
  FIELD(Q2RegHoursUser, DECIMAL(15, 2)) \
  FIELD(Q3RegHours, DECIMAL(15, 2)) \
  FIELD(Q3RegHoursUser, DECIMAL(15, 2)) \
  FIELD(Q4RegHours, DECIMAL(15, 2)) \
  FIELD(Q4RegHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDRegHours, DECIMAL(15, 2)) \
  FIELD(YTDRegHoursUser, DECIMAL(15, 2)) \
  FIELD(Q1OvertimeHours, DECIMAL(15, 2)) \
  FIELD(Q1OvertimeHoursUser, DECIMAL(15, 2)) \
  FIELD(Q2OvertimeHours, DECIMAL(15, 2)) \
  FIELD(Q2OvertimeHoursUser, DECIMAL(15, 2)) \
  FIELD(Q3OvertimeHours, DECIMAL(15, 2)) \
  FIELD(Q3OvertimeHoursUser, DECIMAL(15, 2)) \
  FIELD(Q4OvertimeHours, DECIMAL(15, 2)) \
  FIELD(Q4OvertimeHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDOvertimeHours, DECIMAL(15, 2)) \
  FIELD(YTDOvertimeHoursUser, DECIMAL(15, 2)) \
  FIELD(Q1PremiumHours, DECIMAL(15, 2)) \
  FIELD(Q1PremiumHoursUser, DECIMAL(15, 2)) \
  FIELD(Q2PremiumHours, DECIMAL(15, 2)) \
  FIELD(Q2PremiumHoursUser, DECIMAL(15, 2)) \
  FIELD(Q3PremiumHours, DECIMAL(15, 2)) \
  FIELD(Q3PremiumHoursUser, DECIMAL(15, 2)) \
  FIELD(Q4PremiumHours, DECIMAL(15, 2)) \
  FIELD(Q4PremiumHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDPremiumHours, DECIMAL(15, 2)) \
  FIELD(YTDPremiumHoursUser, DECIMAL(15, 2)) \
  FIELD(Q1SocialSecurity, DECIMAL(15, 2)) \
  FIELD(Q1SocialSecurityUser, DECIMAL(15, 2)) \
  FIELD(Q2SocialSecurity, DECIMAL(15, 2)) \
  FIELD(Q2SocialSecurityUser, DECIMAL(15, 2)) \
  FIELD(Q3SocialSecurity, DECIMAL(15, 2)) \
  FIELD(Q3SocialSecurityUser, DECIMAL(15, 2)) \
  FIELD(Q4SocialSecurity, DECIMAL(15, 2)) \
  FIELD(Q4SocialSecurityUser, DECIMAL(15, 2)) \
  FIELD(YTDSocialSecurity, DECIMAL(15, 2)) \
  FIELD(YTDSocialSecurityUser, DECIMAL(15, 2)) \
  FIELD(Q1Medicare, DECIMAL(15, 2)) \
  FIELD(Q1MedicareUser, DECIMAL(15, 2)) \
  FIELD(Q2Medicare, DECIMAL(15, 2)) \
  FIELD(Q2MedicareUser, DECIMAL(15, 2)) \
  FIELD(Q3Medicare, DECIMAL(15, 2)) \
  FIELD(Q3MedicareUser, DECIMAL(15, 2)) \
  FIELD(Q4Medicare, DECIMAL(15, 2)) \
  FIELD(Q4MedicareUser, DECIMAL(15, 2)) \
  FIELD(YTDMedicare, DECIMAL(15, 2)) \
  FIELD(YTDMedicareUser, DECIMAL(15, 2)) \
  FIELD(Q1Tips, DECIMAL(15, 2)) \
  FIELD(Q1TipsUser, DECIMAL(15, 2)) \
  FIELD(Q2Tips, DECIMAL(15, 2)) \
  FIELD(Q2TipsUser, DECIMAL(15, 2)) \
  FIELD(Q3Tips, DECIMAL(15, 2)) \
  FIELD(Q3TipsUser, DECIMAL(15, 2)) \
  FIELD(Q4Tips, DECIMAL(15, 2)) \
  FIELD(Q4TipsUser, DECIMAL(15, 2)) \
  FIELD(YTDTips, DECIMAL(15, 2)) \
  FIELD(YTDTipsUser, DECIMAL(15, 2)) \
  FIELD(Q1SSTips, DECIMAL(15, 2)) \
  FIELD(Q1SSTipsUser, DECIMAL(15, 2)) \
  FIELD(Q2SSTips, DECIMAL(15, 2)) \
  FIELD(Q2SSTipsUser, DECIMAL(15, 2)) \
  FIELD(Q3SSTips, DECIMAL(15, 2)) \
  FIELD(Q3SSTipsUser, DECIMAL(15, 2)) \
  FIELD(Q4SSTips, DECIMAL(15, 2)) \
  FIELD(Q4SSTipsUser, DECIMAL(15, 2)) \
  FIELD(YTDSSTips, DECIMAL(15, 2)) \
  FIELD(YTDSSTipsUser, DECIMAL(15, 2)) \
  FIELD(Q1Tier2Emple, DECIMAL(15, 2)) \
  FIELD(Q1Tier2EmpleUser, DECIMAL(15, 2)) \
  FIELD(Q2Tier2Emple, DECIMAL(15, 2)) \
  FIELD(Q2Tier2EmpleUser, DECIMAL(15, 2)) \
  FIELD(Q3Tier2Emple, DECIMAL(15, 2)) \
  FIELD(Q3Tier2EmpleUser, DECIMAL(15, 2)) \
  FIELD(Q4Tier2Emple, DECIMAL(15, 2)) \
  FIELD(Q4Tier2EmpleUser, DECIMAL(15, 2)) \
  FIELD(YTDTier2Emple, DECIMAL(15, 2)) \
  FIELD(YTDTier2EmpleUser, DECIMAL(15, 2)) \
  FIELD(Q1Tier2Emplr, DECIMAL(15, 2)) \
  FIELD(Q1Tier2EmplrUser, DECIMAL(15, 2)) \
  FIELD(Q2Tier2Emplr, DECIMAL(15, 2)) \
  FIELD(Q2Tier2EmplrUser, DECIMAL(15, 2)) \
  FIELD(Q3Tier2Emplr, DECIMAL(15, 2)) \
  FIELD(Q3Tier2EmplrUser, DECIMAL(15, 2)) \
  FIELD(Q4Tier2Emplr, DECIMAL(15, 2)) \
  FIELD(Q4Tier2EmplrUser, DECIMAL(15, 2)) \
  FIELD(YTDTier2Emplr, DECIMAL(15, 2)) \
  FIELD(YTDTier2EmplrUser, DECIMAL(15, 2)) \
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
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEYEAR, UNIQUE, EmployeeID, EarningsYear) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
CVN_TABLE(PRPRIOR, PRP, "PRPrior", PRPRIOR_TABLE)

#define PRPRIORS_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(EarningsYear, USHORT) \
  FIELD(Q1StateGross, DECIMAL(15, 2)) \
  FIELD(Q1StateGrossUser, DECIMAL(15, 2)) \
  FIELD(Q2StateGross, DECIMAL(15, 2)) \
  FIELD(Q2StateGrossUser, DECIMAL(15, 2)) \
  FIELD(Q3StateGross, DECIMAL(15, 2)) \
  FIELD(Q3StateGrossUser, DECIMAL(15, 2)) \
  FIELD(Q4StateGross, DECIMAL(15, 2)) \
  FIELD(Q4StateGrossUser, DECIMAL(15, 2)) \
  FIELD(YTDStateGross, DECIMAL(15, 2)) \
  FIELD(YTDStateGrossUser, DECIMAL(15, 2)) \
  FIELD(YTDUnemploymentWages, DECIMAL(15, 2)) \
  FIELD(YTDUnemploymentWagesUser, DECIMAL(15, 2)) \
  FIELD(YTDSDIWage, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEESTATEYEAR, UNIQUE | PRIMARY, EmployeeID, StateID, EarningsYear)
CVN_TABLE(PRPRIORS, PRPS, "PRPriorS", PRPRIORS_TABLE)

#define PRPRIORL_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(LocalityID, STRING(5)) \
  FIELD(EarningsYear, USHORT) \
  FIELD(Q1LocalGross, DECIMAL(15, 2)) \
  FIELD(Q1LocalGrossUser, DECIMAL(15, 2)) \
  FIELD(Q2LocalGross, DECIMAL(15, 2)) \
  FIELD(Q2LocalGrossUser, DECIMAL(15, 2)) \
  FIELD(Q3LocalGross, DECIMAL(15, 2)) \
  FIELD(Q3LocalGrossUser, DECIMAL(15, 2)) \
  FIELD(Q4LocalGross, DECIMAL(15, 2)) \
  FIELD(Q4LocalGrossUser, DECIMAL(15, 2)) \
  FIELD(YTDLocalGross, DECIMAL(15, 2)) \
  FIELD(YTDLocalGrossUser, DECIMAL(15, 2)) \
  FIELD(Q1LocalTax, DECIMAL(15, 2)) \
  FIELD(Q1LocalTaxUser, DECIMAL(15, 2)) \
  FIELD(Q2LocalTax, DECIMAL(15, 2)) \
  FIELD(Q2LocalTaxUser, DECIMAL(15, 2)) \
  FIELD(Q3LocalTax, DECIMAL(15, 2)) \
  FIELD(Q3LocalTaxUser, DECIMAL(15, 2)) \
  FIELD(Q4LocalTax, DECIMAL(15, 2)) \
  FIELD(Q4LocalTaxUser, DECIMAL(15, 2)) \
  FIELD(YTDLocalTax, DECIMAL(15, 2)) \
  FIELD(YTDLocalTaxUser, DECIMAL(15, 2)) \
  FIELD(Q1LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q1LocalOtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q2LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q2LocalOtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q3LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q3LocalOtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q4LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q4LocalOtherPayUser, DECIMAL(15, 2)) \
  FIELD(YTDLocalOtherPay, DECIMAL(15, 2)) \
  FIELD(YTDLocalOtherPayUser, DECIMAL(15, 2)) \
  FIELD(Q1LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q1LocalNonTaxableDedUser, DECIMAL(15, 2)) \
  FIELD(Q2LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q2LocalNonTaxableDedUser, DECIMAL(15, 2)) \
  FIELD(Q3LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q3LocalNonTaxableDedUser, DECIMAL(15, 2)) \
  FIELD(Q4LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q4LocalNonTaxableDedUser, DECIMAL(15, 2)) \
  FIELD(YTDLocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(YTDLocalNonTaxableDedUser, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEELOCALITYYEAR, UNIQUE | PRIMARY, EmployeeID, LocalityID, EarningsYear)
CVN_TABLE(PRPRIORL, PRPL, "PRPriorL", PRPRIORL_TABLE)

#define PRPRIORD_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(DedNumber, USHORT) \
  FIELD(EarningsYear, USHORT) \
  FIELD(Quarter1, DECIMAL(15, 2)) \
  FIELD(Quarter1User, DECIMAL(15, 2)) \
  FIELD(Quarter2, DECIMAL(15, 2)) \
  FIELD(Quarter2User, DECIMAL(15, 2)) \
  FIELD(Quarter3, DECIMAL(15, 2)) \
  FIELD(Quarter3User, DECIMAL(15, 2)) \
  FIELD(Quarter4, DECIMAL(15, 2)) \
  FIELD(Quarter4User, DECIMAL(15, 2)) \
  FIELD(Year, DECIMAL(15, 2)) \
  FIELD(YearUser, DECIMAL(15, 2)) \
  FIELD(MatchQuarter1, DECIMAL(15, 2)) \
  FIELD(MatchQuarter1User, DECIMAL(15, 2)) \
  FIELD(MatchQuarter2, DECIMAL(15, 2)) \
  FIELD(MatchQuarter2User, DECIMAL(15, 2)) \
  FIELD(MatchQuarter3, DECIMAL(15, 2)) \
  FIELD(MatchQuarter3User, DECIMAL(15, 2)) \
  FIELD(MatchQuarter4, DECIMAL(15, 2)) \
  FIELD(MatchQuarter4User, DECIMAL(15, 2)) \
  FIELD(MatchYear, DECIMAL(15, 2)) \
  FIELD(MatchYearUser, DECIMAL(15, 2)) \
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
  FIELD(Quarter1, DECIMAL(15, 2)) \
  FIELD(Quarter1User, DECIMAL(15, 2)) \
  FIELD(Quarter2, DECIMAL(15, 2)) \
  FIELD(Quarter2User, DECIMAL(15, 2)) \
  FIELD(Quarter3, DECIMAL(15, 2)) \
  FIELD(Quarter3User, DECIMAL(15, 2)) \
  FIELD(Quarter4, DECIMAL(15, 2)) \
  FIELD(Quarter4User, DECIMAL(15, 2)) \
  FIELD(Year, DECIMAL(15, 2)) \
  FIELD(YearUser, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
CVN_TABLE(PRPRIORF, PRPF, "PRPriorF", PRPRIORF_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(PRPRIOR, PRP)
CVN_DECLARE_BUFFER(PRPRIORS, PRPS)
CVN_DECLARE_BUFFER(PRPRIORL, PRPL)
CVN_DECLARE_BUFFER(PRPRIORD, PRPD)
CVN_DECLARE_BUFFER(PRPRIORF, PRPF)
