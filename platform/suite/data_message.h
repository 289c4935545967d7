// DISPLAYDATAMESSAGE: the misc services' "gathering data" note, which a procedure that reads for a while
// before its first page shows on a thread of its own (ui::start). The note stays up until
// CLOSEDATAMESSAGE is 1 and then closes by itself; the procedure sets the byte to 0 before it starts
// the note and to 1 when its wait is over (also when it found nothing).
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<std::uint8_t> CLOSEDATAMESSAGE;

void DISPLAYDATAMESSAGE();
