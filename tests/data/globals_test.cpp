// The data module's globals: where each lives, how it starts, how values are stored.
#include <gtest/gtest.h>

#include <thread>

#include "platform/data/globals.h"

namespace {

class DataGlobals : public ::testing::Test {
 protected:
  void TearDown() override { data::resetGlobals(); }
};

TEST_F(DataGlobals, CallProtocolGlobalsArePerThread) {
  GLOBALREQUEST = data::RequestSelect;
  GLOBALRESPONSE = data::ResponseCancelled;
  VCRREQUEST = 3;
  GCALCReturnField = "12.5";
  int seenRequest = -1, seenResponse = -1, seenVcr = -1;
  std::string seenCalc = "x";
  std::thread t([&] {
    seenRequest = GLOBALREQUEST;
    seenResponse = GLOBALRESPONSE;
    seenVcr = VCRREQUEST;
    seenCalc = GCALCReturnField;
    GLOBALREQUEST = data::RequestChange;  // stays on that thread
    GLOBALRESPONSE = data::ResponseCompleted;
  });
  t.join();
  EXPECT_EQ(seenRequest, 0);
  EXPECT_EQ(seenResponse, 0);
  EXPECT_EQ(seenVcr, 0);
  EXPECT_EQ(seenCalc, "");
  EXPECT_EQ(GLOBALREQUEST, 4);
  EXPECT_EQ(GLOBALRESPONSE, 2);
  GLOBALREQUEST = GLOBALRESPONSE = VCRREQUEST = 0;
  GCALCReturnField.clear();
}

TEST_F(DataGlobals, OtherGlobalsAndQueuesAreSharedByThreads) {
  REPORTFILTER = "42";
  GLO.PRINTPREVIEW = 1;
  AnyFont.FontName = "Arial";
  TAGQUE->TAGPTR = 17;
  TAGQUE.add();
  std::string filter, font;
  int preview = -1;
  long tags = -1;
  std::thread t([&] {
    filter = REPORTFILTER.clip();
    preview = GLO.PRINTPREVIEW;
    font = AnyFont.FontName.clip();
    tags = TAGQUE.records();
    MM.SUBJECT = "Checks";
  });
  t.join();
  EXPECT_EQ(filter, "42");
  EXPECT_EQ(preview, 1);
  EXPECT_EQ(font, "Arial");
  EXPECT_EQ(tags, 1);
  EXPECT_EQ(MM.SUBJECT.clip(), "Checks");
}

TEST_F(DataGlobals, TextsStartBlankAndResetClearsEverything) {
  data::resetGlobals();
  EXPECT_TRUE(REPORTFILTER.blank());
  EXPECT_EQ(REPORTFILTER.size(), 3000u);
  EXPECT_TRUE(DATAPATH.blank());
  EXPECT_TRUE(GLO.TEMPPATH.blank());
  EXPECT_TRUE(AnyFont.FontName.blank());
  EXPECT_TRUE(MM.TOADDRESS.blank());

  USERID = "ABCD";  // cut to its three characters
  EXPECT_EQ(USERID.clip(), "ABC");
  DATAPATH = "C:\\Data";
  GLO.LOGUSERACTIVITY = 2;
  GLO.INCREMENT = 1.5;
  ACCNUMLEN[2] = 4;
  RXQUEUE->Text = "line";
  RXQUEUE.add();
  data::resetGlobals();
  EXPECT_TRUE(USERID.blank());
  EXPECT_TRUE(DATAPATH.blank());
  EXPECT_EQ(GLO.LOGUSERACTIVITY, 0);
  EXPECT_EQ(GLO.INCREMENT, 0.0);
  EXPECT_EQ(ACCNUMLEN[2], 0);
  EXPECT_EQ(RXQUEUE.records(), 0);
  // A new row's text is blank, not zero bytes.
  RXQUEUE.add();
  ASSERT_TRUE(RXQUEUE.get(1));
  EXPECT_TRUE(RXQUEUE->Text.blank());
}

TEST_F(DataGlobals, DecimalVariableKeepsTwoPlaces) {
  DECIMALVARIABLE = 33.3;
  EXPECT_EQ(DECIMALVARIABLE.value().toString(2), "33.30");
  rt::Decimal d;
  ASSERT_TRUE(rt::Decimal::parse("2.345", d));
  DECIMALVARIABLE = d;
  EXPECT_EQ(DECIMALVARIABLE.value().toString(), "2.35");  // half away from zero
}

}  // namespace
