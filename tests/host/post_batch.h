// Posting a batch (batch 1 unless named) as the batch window does (its tables open, the batch tagged), shared by the host's
// tests of several clerks at once; the answers to the posting's questions come from the script.
#pragma once

#include <gtest/gtest.h>

#include "cvnpr/batches/batch_work.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/ui/headless.h"

namespace hosttest {

inline bool postBatchOne(ui::Script& s, long batch = 1) {
  bool posted = false;
  cvnpr::PostingWindow window;
  window.tagHighlighted = [] {
    TAGQUE->TAGPTR = PRB.BatchID;
    TAGQUE.add();
    return true;
  };
  window.untagAll = [] { TAGQUE.free(); };
  window.resetWindow = [] {};
  s.run([&] {
    // the tables the batch window has open
    db::OpenTables t({&PRB.file(), &USR.file(), &SYS.file(), &NET.file(), &PRTH.file(), &PRTH1.file(), &PRTD.file(),
                      &PRTDA.file(), &PRTHJ.file(), &PRE.file(), &APB.file(), &PRS.file(), &PRED.file(), &ARIC.file(),
                      &JCH.file(), &PRTR.file(), &PRDET.file()});
    TAGQUE.free();
    PRB.BatchID = batch;
    db::get(PRB.KEYBATCHID);
    posted = cvnpr::PostTaggedBatches(window);
    TAGQUE.free();
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  return posted;
}

}  // namespace hosttest
