#include "platform/data/globals.h"

rt::FString<3000> REPORTFILTER;
rt::PDecimal<15, 2> DECIMALVARIABLE;
rt::FString<10> JOBFIELD;
rt::FString<10> EQUIPFIELD;
rt::FString<20> FULLNAME;
rt::FString<250> PDFFILENAME;
long GLOBALDATE;
std::uint16_t GLOBALREPORTLIMIT;
std::uint8_t CLOSEALL;
std::uint8_t PERMISSIONGRANTED;
std::uint8_t POSTTYPE;

rt::FString<10> ACCOUNTFIELD;
rt::FString<12> DDCASHACCOUNT;
std::uint16_t SELECTEDFISCALPERIOD;
long OFFSETDATE;
std::uint16_t CURRENTFISCALPERIOD;
rt::FString<5> CURRENTFPLABEL;
std::uint8_t PREVIEWCHECKS;
std::uint8_t DISABLEPRINTFROMPREVIEW;
std::uint8_t FORCEPAYCHECKS;

std::uint8_t EMAILME;
std::uint8_t EXPORTME;
rt::FString<100> REPORTFOOTERMESSAGE;
MM_Globals MM;

rt::FString<5> COMPANYID;
rt::FString<40> COMPANYNAME;
rt::FString<3> USERID;
rt::FString<30> GNAME;
rt::FString<20> COUNTRY;
rt::FString<250> DATAPATH;
rt::FString<250> INIPATH;
rt::FString<250> CONTROLPATH;
rt::FString<250> APPDATAFOLDER;
std::uint8_t EXECPR;
std::uint8_t TRACKPREMIUM;
std::uint8_t JOBIDLEN;
std::uint8_t COSTCODELEN;
std::uint8_t ACCNUMLEN[3];

long STARTX;
long STARTY;
std::uint8_t OPENMAX;
long MAXHEIGHT;
rt::FString<250> HELPNAME;
long GCalc;
AnyFont_Globals AnyFont;

GLO_Globals GLO;

rt::Queue<RXQUEUE_Row> RXQUEUE;
rt::Queue<TAGQUE_Row> TAGQUE;
rt::Queue<TAGQUE2_Row> TAGQUE2;

MM_Globals::MM_Globals() {
  TOADDRESS.clear();
  TONAME.clear();
  SUBJECT.clear();
}

AnyFont_Globals::AnyFont_Globals() { FontName.clear(); }

GLO_Globals::GLO_Globals() {
  TEMPPATH.clear();
  SUPERINTENDENTTITLE.clear();
  PROJECTMANAGERTITLE.clear();
  VACATIONTITLE.clear();
  SICKTITLE.clear();
  PENSIONTITLE.clear();
}

namespace data {

void resetGlobals() {
  REPORTFILTER.clear();
  DECIMALVARIABLE = 0;
  JOBFIELD.clear();
  EQUIPFIELD.clear();
  FULLNAME.clear();
  PDFFILENAME.clear();
  GLOBALDATE = 0;
  GLOBALREPORTLIMIT = 0;
  CLOSEALL = 0;
  PERMISSIONGRANTED = 0;
  POSTTYPE = 0;

  ACCOUNTFIELD.clear();
  DDCASHACCOUNT.clear();
  SELECTEDFISCALPERIOD = 0;
  OFFSETDATE = 0;
  CURRENTFISCALPERIOD = 0;
  CURRENTFPLABEL.clear();
  PREVIEWCHECKS = 0;
  DISABLEPRINTFROMPREVIEW = 0;
  FORCEPAYCHECKS = 0;

  EMAILME = 0;
  EXPORTME = 0;
  REPORTFOOTERMESSAGE.clear();
  MM = MM_Globals();

  COMPANYID.clear();
  COMPANYNAME.clear();
  USERID.clear();
  GNAME.clear();
  COUNTRY.clear();
  DATAPATH.clear();
  INIPATH.clear();
  CONTROLPATH.clear();
  APPDATAFOLDER.clear();
  EXECPR = 0;
  TRACKPREMIUM = 0;
  JOBIDLEN = 0;
  COSTCODELEN = 0;
  ACCNUMLEN[0] = ACCNUMLEN[1] = ACCNUMLEN[2] = 0;

  STARTX = 0;
  STARTY = 0;
  OPENMAX = 0;
  MAXHEIGHT = 0;
  HELPNAME.clear();
  GCalc = 0;
  AnyFont = AnyFont_Globals();

  GLO = GLO_Globals();

  RXQUEUE.free();
  RXQUEUE.buffer() = RXQUEUE_Row();
  TAGQUE.free();
  TAGQUE.buffer() = TAGQUE_Row();
  TAGQUE2.free();
  TAGQUE2.buffer() = TAGQUE2_Row();
}

namespace {
// The texts start blank, as the runtime's globals do (zero bytes are not blanks).
const bool kBlanked = (resetGlobals(), true);
}  // namespace

}  // namespace data
