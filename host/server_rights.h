// What a company's users may do on its server, kept by the server itself (platform/db/server_access.h):
// the plan of the rights the server keeps and the tables each keeps, and the rights of a user's row
// as the server knows them.
#pragma once

#include <string>
#include <vector>

#include "platform/db/server_access.h"

namespace db {
class Database;
}

namespace host {

// The rights the server keeps, by their command-line names ("manage-users" ...), and what each keeps
// of the company's tables, as each table declares it (its keeping: platform/data/tables/common.h):
// every other right is kept by the program's windows alone.
const db::AccessPlan& companyAccessPlan();

// The rights whose fields the server keeps from the role `database` is signed on with (an open company
// on a server): what that user cannot read of the company, by the rights' names; none on the embedded
// store.
std::vector<std::string> serverRightsNotHeld(db::Database& database);
// What a right the server keeps keeps from the others, in words ("pay, deposits, ...").
std::string whatServerRightKeeps(const std::string& right);

// The rights of the user's row in the USERFILE buffer that the server keeps, by name.
std::vector<std::string> serverRightsOfRow();

// The signed-on user's role laid out what the users may do (the company's owner does, at each sign-on,
// when the plan or the company's tables changed): false with `error` in words when it failed.
bool keepServerAccess(std::string& error);

}  // namespace host
