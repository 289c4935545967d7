// The misc module's data integrity check before a posting, as a stand-in:
//
//   DATAINTEGRITYPROGRESS  checks the signed-on company's database (db::checkIntegrity on DATAPATH).
//                          Sound: CLOSEALL is left as it is. Damaged, or when it cannot be checked:
//                          the message "Data Integrity" says what was found and CLOSEALL is 9, which
//                          tells the caller to go back.
#pragma once

void DATAINTEGRITYPROGRESS();
