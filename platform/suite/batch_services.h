// Services of the misc module that the payroll batch windows call: the letter case of entries
// (GETCASE) and the attachment store (STOREIMAGEFILE, EXTRACTIMAGEFILE).
#pragma once

#include "platform/suite/attachment_store.h"
#include "platform/suite/letter_case.h"
