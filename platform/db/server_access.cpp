#include "platform/db/server_access.h"

#include "platform/db/dictionary.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"

namespace db {

namespace {

// The calling thread's connection to the current database; null with the error set.
Connection* accessConnection() {
  const std::shared_ptr<Database> d = Database::current();
  if (!d) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)", "");
    return nullptr;
  }
  return d->connection();
}

}  // namespace

bool onServer() {
  Connection* c = accessConnection();
  return c && !c->roleOf("X").empty();
}

std::string serverRole(const std::string& user) {
  Connection* c = accessConnection();
  return c ? c->roleOf(user) : std::string();
}

bool serverOwner() {
  Connection* c = accessConnection();
  bool owner = false;
  return c && c->ownsCompany(owner) == 0 && owner;
}

bool applyServerAccess(const AccessPlan& plan) {
  Connection* c = accessConnection();
  return c && c->applyAccess(plan) == 0;
}

bool setServerUser(const std::string& user, const std::string& password, const std::vector<std::string>& rights) {
  Connection* c = accessConnection();
  return c && c->setUserRole(user, password, rights) == 0;
}

bool endServerUser(const std::string& user) {
  Connection* c = accessConnection();
  return c && c->endUserRole(user) == 0;
}

bool setOwnServerPassword(const std::string& password) {
  Connection* c = accessConnection();
  return c && c->setOwnPassword(password) == 0;
}

bool mayRead(const TableDesc& t, std::string_view field) {
  Connection* c = accessConnection();
  if (!c) return true;   // nothing open: what is read meets the store's own refusal
  const int i = t.findField(field);
  return i < 0 || c->mayRead(t, i);
}

bool serverPasswordIs(const std::string& password) {
  Connection* c = accessConnection();
  bool right = false;
  return c && c->passwordIs(password, right) == 0 && right;
}

}  // namespace db
