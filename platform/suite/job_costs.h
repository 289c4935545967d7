// How the job cost module keys a job's cost code, shared by the payroll's lines and the stand-in
// window that keeps a new company's cost codes (standins.h).
#pragma once

#include <string>
#include <string_view>

namespace suite {

// The 24-character record id of a job's cost code: the job (10), the first `codeLen` characters of
// the code padded to 10, and the 4 characters that follow them (type letter and group).
std::string JobCostRecordID(std::string_view job, std::string_view costCode, int codeLen);

// A typed cost code completed with its type letter: "L" appended to a code of `codeLen` characters
// (a shorter one is first filled with "0"); a last extra character 1, 2, 3, ".", 6, 9 becomes L, M, S,
// E, G, B. Without a length (0) the code stays as typed.
std::string CompleteCostCode(std::string_view typed, int codeLen);

}  // namespace suite
