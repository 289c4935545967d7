// The process-wide globals of the data module, each declared once as CVN_GLOBAL(NAME, type).
// globals.h includes this list to declare them, globals.cpp to define them and to reset them all
// (data::resetGlobals), so a global added here is declared, defined and reset. The grouped globals'
// types and the queue rows are in globals.h. No include guard: it is included more than once, each
// time with its own CVN_GLOBAL.

// ---- scratch globals that carry arguments between procedures --------------------------------------
CVN_GLOBAL(REPORTFILTER, rt::FString<3000>)
CVN_GLOBAL(DECIMALVARIABLE, rt::PDecimal<15, 2>)
CVN_GLOBAL(JOBFIELD, rt::FString<10>)
CVN_GLOBAL(EQUIPFIELD, rt::FString<10>)
CVN_GLOBAL(FULLNAME, rt::FString<20>)
CVN_GLOBAL(PDFFILENAME, rt::PathString)
CVN_GLOBAL(GLOBALDATE, long)                 // a day count
CVN_GLOBAL(GLOBALREPORTLIMIT, std::uint16_t) // bound to filters as "GlobalReportLimit"
CVN_GLOBAL(CLOSEALL, std::uint8_t)
CVN_GLOBAL(PERMISSIONGRANTED, std::uint8_t)
CVN_GLOBAL(POSTTYPE, std::uint8_t)           // data::PostPayrollBatches, PostPaychecks, PostDone

// ---- paycheck run state shared with the check layouts and reports ---------------------------------
CVN_GLOBAL(ACCOUNTFIELD, rt::FString<10>)    // the checking account printed
CVN_GLOBAL(DDCASHACCOUNT, rt::FString<12>)   // the direct-deposit cash account
CVN_GLOBAL(SELECTEDFISCALPERIOD, std::uint16_t)  // posting period of the run
CVN_GLOBAL(OFFSETDATE, long)                 // posting date of the run (day count)
CVN_GLOBAL(CURRENTFISCALPERIOD, std::uint16_t)
CVN_GLOBAL(CURRENTFPLABEL, rt::FString<5>)
CVN_GLOBAL(PREVIEWCHECKS, std::uint8_t)
CVN_GLOBAL(PREVIEWPOSTINGREPORTS, std::uint8_t)  // 1: the reports of a posting are previewed
CVN_GLOBAL(DISABLEPRINTFROMPREVIEW, std::uint8_t)
CVN_GLOBAL(FORCEPAYCHECKS, std::uint8_t)

// ---- report output switches -----------------------------------------------------------------------
CVN_GLOBAL(EMAILME, std::uint8_t)
CVN_GLOBAL(EXPORTME, std::uint8_t)
CVN_GLOBAL(REPORTFOOTERMESSAGE, rt::FString<100>)
CVN_GLOBAL(MM, MM_Globals)

// ---- company, user and folders --------------------------------------------------------------------
CVN_GLOBAL(COMPANYID, rt::FString<5>)
CVN_GLOBAL(COMPANYNAME, rt::FString<40>)
CVN_GLOBAL(USERID, rt::FString<3>)
CVN_GLOBAL(GNAME, rt::FString<30>)           // the signed-on user's name
CVN_GLOBAL(COUNTRY, rt::FString<20>)         // "Canada" switches labels and rules
CVN_GLOBAL(DATAPATH, rt::PathString)       // the company's data folder
CVN_GLOBAL(INIPATH, rt::PathString)
CVN_GLOBAL(CONTROLPATH, rt::PathString)
CVN_GLOBAL(APPDATAFOLDER, rt::PathString)
CVN_GLOBAL(EXECPR, std::uint8_t)             // 1: the user may see and change executive payroll
CVN_GLOBAL(ADVISEPOSTING, std::uint8_t)      // the company's posting advice: 0 none, 1 notices, 2 notices and clearance
CVN_GLOBAL(TRACKPREMIUM, std::uint8_t)
CVN_GLOBAL(JOBIDLEN, std::uint8_t)
CVN_GLOBAL(COSTCODELEN, std::uint8_t)        // length of the cost code proper within a 14-character cost code
CVN_GLOBAL(ACCNUMLEN, std::uint8_t[3])       // the three segment lengths of a ledger account

// ---- window preferences ---------------------------------------------------------------------------
CVN_GLOBAL(STARTX, long)
CVN_GLOBAL(STARTY, long)
CVN_GLOBAL(OPENMAX, std::uint8_t)            // 1: lists open with the height MAXHEIGHT
CVN_GLOBAL(MAXHEIGHT, long)
CVN_GLOBAL(MENUPASS, std::uint8_t)           // the tab a menu asks a window to open on (2, 3 ...)
CVN_GLOBAL(HELPNAME, rt::PathString)
CVN_GLOBAL(GCalc, long)                      // the calculator hot key
CVN_GLOBAL(AnyFont, AnyFont_Globals)

// ---- GLO: the prefixed globals ---------------------------------------------------------------------
CVN_GLOBAL(GLO, GLO_Globals)

// ---- queues -----------------------------------------------------------------------------------------
CVN_GLOBAL(RXQUEUE, rt::Queue<RXQUEUE_Row>)
CVN_GLOBAL(TAGQUE, rt::Queue<TAGQUE_Row>)
CVN_GLOBAL(TAGQUE2, rt::Queue<TAGQUE2_Row>)
