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


// The same with 64-bit floating-point twins.
#define CVN_QUARTERLY_REAL_FIGURE(FIELD, Name) \
  FIELD(Q1##Name, REAL) FIELD(Q1##Name##User, REAL) \
  FIELD(Q2##Name, REAL) FIELD(Q2##Name##User, REAL) \
  FIELD(Q3##Name, REAL) FIELD(Q3##Name##User, REAL) \
  FIELD(Q4##Name, REAL) FIELD(Q4##Name##User, REAL) \
  FIELD(YTD##Name, REAL) FIELD(YTD##Name##User, REAL)

// The records are laid out byte for byte as stored (offsets in the comments); the layouts are
// checked in tests/cvnpr/yearend_records_test.cpp.

// Federal figures, 1828 bytes (1734 as the older program stored them, then the entries the W-2 took
// from 2026 on, then the quarters of the pay exempt from federal unemployment, whose year is
// YTDNonFUTA). The W-2 entries of the year are single figures (no twin): box 7 (W27, taken off
// Social Security wages), 8, 9, 10, 11, a single box 12 amount, the four user box 12 slots, box 13
// codes with amounts, three box 14 lines, the box 13 check boxes kept with the year and the box 15
// flags; after the figures, the box 12 amounts of codes TA, TP and TT and the two box 14b codes,
// which payroll does not keep and a clerk enters.
#define PRPRIOR_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(EarningsYear, USHORT) \
  CVN_QUARTERLY_FIGURE(FIELD, RegHours)          /*    8 */ \
  CVN_QUARTERLY_FIGURE(FIELD, OvertimeHours)     /*   88 */ \
  CVN_QUARTERLY_FIGURE(FIELD, PremiumHours)      /*  168 */ \
  CVN_QUARTERLY_FIGURE(FIELD, FedGross)          /*  248 */ \
  CVN_QUARTERLY_FIGURE(FIELD, OtherPay)          /*  328 */ \
  CVN_QUARTERLY_FIGURE(FIELD, FedTax)            /*  408 */ \
  CVN_QUARTERLY_FIGURE(FIELD, SocialSecurity)    /*  488 */ \
  CVN_QUARTERLY_FIGURE(FIELD, Medicare)          /*  568 */ \
  CVN_QUARTERLY_FIGURE(FIELD, FedExemptPay)      /*  648: pay of types exempt from federal income tax */ \
  FIELD(YTDNonFUTA, DECIMAL(15, 2))              /*  728 */ \
  FIELD(YTDNonFUTAUser, DECIMAL(15, 2)) \
  FIELD(YTDNonSS, DECIMAL(15, 2))                /*  744 */ \
  FIELD(YTDNonSSUser, DECIMAL(15, 2)) \
  FIELD(YTDNonMC, DECIMAL(15, 2))                /*  760 */ \
  FIELD(YTDNonMCUser, DECIMAL(15, 2)) \
  FIELD(YTDVacHours, DECIMAL(15, 2))             /*  776 */ \
  FIELD(YTDVacHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDVacDollars, DECIMAL(15, 2)) \
  FIELD(YTDVacDollarsUser, DECIMAL(15, 2)) \
  FIELD(YTDSickHours, DECIMAL(15, 2)) \
  FIELD(YTDSickHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDSickDollars, DECIMAL(15, 2)) \
  FIELD(YTDSickDollarsUser, DECIMAL(15, 2)) \
  FIELD(YTDPenHours, DECIMAL(15, 2)) \
  FIELD(YTDPenHoursUser, DECIMAL(15, 2)) \
  FIELD(YTDPenDollars, DECIMAL(15, 2))           /*  856 */ \
  FIELD(YTDPenDollarsUser, DECIMAL(15, 2)) \
  CVN_QUARTERLY_FIGURE(FIELD, EIC)               /*  872 */ \
  FIELD(W27, DECIMAL(15, 2))                     /*  952 */ \
  FIELD(W28, DECIMAL(15, 2)) \
  FIELD(W29, DECIMAL(15, 2)) \
  FIELD(W210, DECIMAL(15, 2)) \
  FIELD(W211, DECIMAL(15, 2)) \
  FIELD(W212, DECIMAL(15, 2))                    /*  992 */ \
  FIELD(W212aCode, STRING(2))                    /* 1000 */ \
  FIELD(W212AAMOUNT, DECIMAL(15, 2)) \
  FIELD(W212bCode, STRING(2)) \
  FIELD(W212BAMOUNT, DECIMAL(15, 2)) \
  FIELD(W212cCode, STRING(2)) \
  FIELD(W212CAMOUNT, DECIMAL(15, 2)) \
  FIELD(W212dCode, STRING(2))                    /* 1030 */ \
  FIELD(W212DAMOUNT, DECIMAL(15, 2)) \
  FIELD(W213aDesc, STRING(1))                    /* 1040 */ \
  FIELD(W213aAmount, DECIMAL(15, 2)) \
  FIELD(W213bDesc, STRING(1)) \
  FIELD(W213bAmount, DECIMAL(15, 2)) \
  FIELD(W213cDesc, STRING(1)) \
  FIELD(W213cAmount, DECIMAL(15, 2)) \
  FIELD(W214Desc, STRING(20))                    /* 1067 */ \
  FIELD(W214Amount, DECIMAL(15, 2)) \
  FIELD(W214bDesc, STRING(20)) \
  FIELD(W214BAMOUNT, DECIMAL(15, 2)) \
  FIELD(W214cDesc, STRING(20)) \
  FIELD(W214CAMOUNT, DECIMAL(15, 2)) \
  FIELD(W213a, BYTE)                             /* 1151 */ \
  FIELD(W213b, BYTE) \
  FIELD(W213c, BYTE) \
  FIELD(W215d, BYTE) \
  FIELD(W215e, BYTE) \
  FIELD(W215f, BYTE) \
  FIELD(W215g, BYTE) \
  CVN_QUARTERLY_FIGURE(FIELD, Tier2Emple)        /* 1158 */ \
  CVN_QUARTERLY_FIGURE(FIELD, Tier2Emplr)        /* 1238 */ \
  CVN_QUARTERLY_FIGURE(FIELD, Tips)              /* 1318 */ \
  CVN_QUARTERLY_FIGURE(FIELD, SSTips)            /* 1398 */ \
  FIELD(Unnamed1478, FILLER(16)) \
  CVN_QUARTERLY_FIGURE(FIELD, SSWages)           /* 1494 */ \
  CVN_QUARTERLY_FIGURE(FIELD, MCWages)           /* 1574 */ \
  CVN_QUARTERLY_FIGURE(FIELD, AddMedicare)       /* 1654 */ \
  FIELD(W212TA, DECIMAL(15, 2))                  /* 1734: box 12 code TA, entered */ \
  FIELD(W212TP, DECIMAL(15, 2))                  /* 1742: box 12 code TP, entered */ \
  FIELD(W212TT, DECIMAL(15, 2))                  /* 1750: box 12 code TT, entered */ \
  FIELD(W214bCode1, STRING(3))                   /* 1758: box 14b, first code */ \
  FIELD(W214bCode2, STRING(3))                   /* 1761: box 14b, second code */ \
  FIELD(Q1NonFUTA, DECIMAL(15, 2))               /* 1764: pay of types exempt from FUTA, by quarter */ \
  FIELD(Q1NonFUTAUser, DECIMAL(15, 2)) \
  FIELD(Q2NonFUTA, DECIMAL(15, 2)) \
  FIELD(Q2NonFUTAUser, DECIMAL(15, 2)) \
  FIELD(Q3NonFUTA, DECIMAL(15, 2)) \
  FIELD(Q3NonFUTAUser, DECIMAL(15, 2)) \
  FIELD(Q4NonFUTA, DECIMAL(15, 2)) \
  FIELD(Q4NonFUTAUser, DECIMAL(15, 2)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEYEAR, UNIQUE, EmployeeID, EarningsYear) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
CVN_TABLE(PRPRIOR, PRP, "PRPrior", PRPRIOR_TABLE, data::kPayTable)

// State figures, 922 bytes; the employee's workers compensation, additional workers compensation,
// unemployment and liability shares are floating point, calculated and user alike.
#define PRPRIORS_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(EarningsYear, USHORT) \
  FIELD(StateID, STRING(2)) \
  CVN_QUARTERLY_FIGURE(FIELD, StateGross)            /*  10 */ \
  CVN_QUARTERLY_FIGURE(FIELD, StateTax)              /*  90 */ \
  CVN_QUARTERLY_FIGURE(FIELD, StateOtherPay)         /* 170 */ \
  CVN_QUARTERLY_FIGURE(FIELD, StateNonTaxableDed)    /* 250 */ \
  CVN_QUARTERLY_FIGURE(FIELD, Disability)            /* 330 */ \
  CVN_QUARTERLY_FIGURE(FIELD, SDIEmplr)              /* 410 */ \
  CVN_QUARTERLY_REAL_FIGURE(FIELD, WCEmployee)       /* 490 */ \
  CVN_QUARTERLY_REAL_FIGURE(FIELD, AddWCEmployee)    /* 570 */ \
  CVN_QUARTERLY_REAL_FIGURE(FIELD, UnempEmployee)    /* 650 */ \
  CVN_QUARTERLY_REAL_FIGURE(FIELD, LiabEmployee)     /* 730 */ \
  FIELD(YTDNonWC, DECIMAL(15, 2))                    /* 810 */ \
  FIELD(YTDNonLB, DECIMAL(15, 2)) \
  FIELD(YTDNonSUTA, DECIMAL(15, 2)) \
  FIELD(YTDSDIWage, DECIMAL(15, 2))                  /* 834 */ \
  CVN_QUARTERLY_FIGURE(FIELD, UnemploymentWages)     /* 842 */ \
  KEY(KEYRECORDID, DUP | AUTO, RecordID) \
  KEY(KEYEMPLOYEESTATEYEAR, UNIQUE | PRIMARY, EmployeeID, StateID, EarningsYear) \
  KEY(KEYEMPLOYEEYEAR, DUP, EmployeeID, EarningsYear)
CVN_TABLE(PRPRIORS, PRPS, "PRPriorS", PRPRIORS_TABLE, data::kPayTable)

// Local figures, 333 bytes (the five-character locality puts the figures at odd offsets).
#define PRPRIORL_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(EarningsYear, USHORT) \
  FIELD(LocalityID, STRING(5)) \
  CVN_QUARTERLY_FIGURE(FIELD, LocalGross)            /*  13 */ \
  CVN_QUARTERLY_FIGURE(FIELD, LocalTax)              /*  93 */ \
  CVN_QUARTERLY_FIGURE(FIELD, LocalOtherPay)         /* 173 */ \
  CVN_QUARTERLY_FIGURE(FIELD, LocalNonTaxableDed)    /* 253 */ \
  KEY(KEYRECORDID, DUP | AUTO, RecordID) \
  KEY(KEYEMPLOYEELOCALITYYEAR, UNIQUE | PRIMARY, EmployeeID, LocalityID, EarningsYear) \
  KEY(KEYEMPLOYEEYEAR, DUP, EmployeeID, EarningsYear)
CVN_TABLE(PRPRIORL, PRPL, "PRPriorL", PRPRIORL_TABLE, data::kPayTable)

// Deduction and employer-match figures, 274 bytes. The deduction number is a two-byte decimal here
// (a ushort in PREMPD and PRDED: copies convert); the months are single figures. YearAfterTax (a
// single figure) is the part of the year's deductions that the checks took after every tax although
// the definition exempts the deduction (the employee's row ignores its exemptions): the returns take off
// only the rest.
#define PRPRIORD_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(EarningsYear, USHORT) \
  FIELD(DedNumber, DECIMAL(3, 0)) \
  CVN_QUARTER_COLUMNS(FIELD, )                       /*  10 */ \
  CVN_QUARTER_COLUMNS(FIELD, Match)                  /*  90 */ \
  FIELD(Jan, DECIMAL(15, 2))                         /* 170 */ \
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
  FIELD(YearAfterTax, DECIMAL(15, 2))                /* 266: of Year, taken after tax though the definition exempts it */ \
  KEY(KEYRECORDID, DUP | AUTO, RecordID) \
  KEY(KEYEMPLOYEEDEDYEAR, UNIQUE | PRIMARY, EmployeeID, DedNumber, EarningsYear) \
  KEY(KEYEMPLOYEEYEAR, DUP, EmployeeID, EarningsYear)
CVN_TABLE(PRPRIORD, PRPD, "PRPriorD", PRPRIORD_TABLE, data::kPayTable)

// Fringe figures, 92 bytes. The fringe is the fringe dictionary's number whole (a ulong, as in
// PRFRINGE, whose numbers pass 255), so the figures stand three bytes further than they would after a
// one-byte fringe; nothing reads this record by offset.
#define PRPRIORF_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(EarningsYear, USHORT) \
  FIELD(FringeID, ULONG) \
  CVN_QUARTER_COLUMNS(FIELD, )                       /*  12 */ \
  KEY(KEYRECORDID, DUP | AUTO, RecordID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYEMPLOYEEYEAR, DUP, EmployeeID, EarningsYear, FringeID)
CVN_TABLE(PRPRIORF, PRPF, "PRPriorF", PRPRIORF_TABLE, data::kPayTable)
// clang-format on

CVN_DECLARE_BUFFER(PRPRIOR, PRP)
CVN_DECLARE_BUFFER(PRPRIORS, PRPS)
CVN_DECLARE_BUFFER(PRPRIORL, PRPL)
CVN_DECLARE_BUFFER(PRPRIORD, PRPD)
CVN_DECLARE_BUFFER(PRPRIORF, PRPF)
