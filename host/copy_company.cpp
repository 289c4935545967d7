// --copy-company FROM TO: a company moved between its stores (the embedded file and a server).
#include <filesystem>
#include <ostream>

#include "host/company.h"
#include "host/company_staging.h"
#include "host/options.h"
#include "host/server_rights.h"
#include "host/signon.h"
#include "platform/rt/safefiles.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"

namespace host {
namespace {

// A copy that failed leaves nothing in its target: the folder when the copy made it, else the company
// file and its journals when the copy made them.
void copyLeaveNothing(const std::string& target, bool folderMade, bool fileMade) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (folderMade) {
    fs::remove_all(target, ec);
    return;
  }
  if (!fileMade) return;
  for (const char* name : {"company.db", "company.db-journal", "company.db-wal", "company.db-shm"})
    fs::remove(fs::path(target) / name, ec);
}

}  // namespace

int copyCompanyCommand(const Options& o, std::ostream& out, std::ostream& err) {
  const std::string& from = o.folder;
  const std::string& to = o.copyTo;
  namespace fs = std::filesystem;
  auto absolute = [](const std::string& folder) {
    std::error_code ec;
    std::string text = fs::absolute(fs::path(folder), ec).lexically_normal().string();
    if (ec) text = folder;
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
  };
  const std::string source = absolute(from), target = absolute(to);
  std::error_code ec;
  // a copy the program could not open: refused before anything is made (the source may be read from a
  // longer folder, to move a company out of it)
  if (std::string error; !companyFolderFits(target, error)) {
    err << error << ": nothing was copied\n";
    return 1;
  }
  if (!fs::is_directory(source, ec)) {
    err << "The company folder \"" << source << "\" does not exist\n";
    return 1;
  }
  if (!fs::exists(fs::path(source) / "company.db", ec) && !fs::exists(fs::path(source) / db::kServerFileName, ec)) {
    err << "The folder \"" << source << "\" holds no company (no company.db or " << db::kServerFileName
        << "): nothing was copied\n";
    return 1;
  }
  for (const std::string& folder : {source, target}) {
    bool server = false;
    if (fs::is_directory(folder, ec) && db::folderStore(folder, server) != 0) {
      err << "The company was not copied: " << rt::error() << "\n";
      return 1;
    }
  }
  // A company file is read as its user, proven first by his password, as at every sign-on (a server
  // proves him as it is opened, below).
  std::string passwordNote;   // why a password given him is not changed by the copy
  if (std::string user = o.user, error;
      !proveFileCommandUser(source, user, passwordSourceFor(o), "--copy-company", passwordNote, error)) {
    err << error << "\nNothing was copied.\n";
    return 1;
  }
  // Made beside the target and moved in at the end: a program killed on the way leaves nothing there.
  CompanyStaging staging;
  if (std::string error; !staging.prepare(target, error)) {
    err << error << "\n";
    return 1;
  }
  const std::string into = staging.folder();
  // The copy holds the company's payroll: a folder made for it is the owner's only.
  const bool folderMade = !staging.staged() && !fs::exists(target, ec);
  if (folderMade && !rt::makeOwnerOnlyFolder(target)) {
    err << "The folder \"" << target << "\" cannot be made: " << rt::fileError() << "\n";
    return 1;
  }
  // What the embedded store would leave of a copy that failed: its company.db, which would open as an
  // empty company, and the files beside it.
  const bool fileMade = !staging.staged() && !folderMade && !fs::exists(fs::path(target) / "company.db", ec) &&
                        !fs::exists(fs::path(target) / db::kServerFileName, ec);
  // A company on a server is read and written as the user, signed on with his password there.
  db::ServerSignOn fromAs{o.user, "", ""}, toAs{o.user, "", ""};
  bool toServer = false;
  std::vector<std::string> notHeld;   // the rights whose fields the server keeps from the user
  for (const auto& [end, endAs] : {std::pair{source, &fromAs}, std::pair{target, &toAs}}) {
    const std::string& folder = end;
    db::ServerSignOn* as = endAs;
    bool server = false;
    if (!fs::exists(fs::path(folder) / db::kServerFileName, ec) || db::folderStore(folder, server) != 0 || !server) continue;
    if (as == &toAs) toServer = true;
    std::string user = o.user, error;
    const bool signedOn = signOnToServer(folder, user, passwordSourceFor(o), error, [&](const db::ServerSignOn& tried, std::string& why) {
      const auto opened = db::Database::open(folder, data::companyDictionary(), folder == target, &tried);
      if (!opened) {
        why = "The company in \"" + folder + "\" cannot be opened: " +
              (rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty() ? rt::fileError() : rt::error());
        return false;
      }
      if (as == &fromAs) {
        notHeld = serverRightsNotHeld(*opened);
        passwordNote = givenPasswordLeftNote(opened, tried.user, "--copy-company");
      }
      *as = tried;
      return true;
    });
    if (!signedOn) {
      err << error << "\nNothing was copied.\n";
      staging.abandon();
      return 1;
    }
    // A copy holds the whole company: one made by a user from whom the server keeps some of it would
    // hold that blank, its totals agreeing all the same.
    if (!notHeld.empty()) {
      std::string rights, kept;
      for (std::size_t i = 0; i < notHeld.size(); ++i) {
        const std::string joint = i == 0 ? "" : i + 1 == notHeld.size() ? " and " : ", ";
        rights += joint + "\"" + notHeld[i] + "\"";
        kept += (i == 0 ? "" : "; ") + whatServerRightKeeps(notHeld[i]);
      }
      err << "The company was not copied: the server keeps from " << user << " what only a user who holds " << rights
          << " reads (" << kept << "), so a copy made by " << user << " would not be the whole company. A user who holds "
          << rights << " copies it.\nNothing was copied.\n";
      staging.abandon();
      return 1;
    }
  }
  if (!passwordNote.empty()) err << passwordNote << "\n";
  out << "Copying the company in " << source << " to " << target << "\n";
  std::vector<std::string> summary;
  rt::clearError();
  // The sessions signed on belong to the programs running on the original: they are not copied.
  db::Dictionary tables;
  // Nor do the password hashes of a company file go onto a server: there each user signs on with a
  // role of her own, made when a user who manages users gives her a password.
  for (const db::TableDesc* t : data::companyDictionary())
    if (t != &NETSESSION_desc() && !(toServer && t == &USERPASSWORD_desc())) tables.push_back(t);
  long long rows = 0;
  bool ok = db::copyCompany(
      source, into, tables, summary, [&out](const std::string& table) { out << "  " << table << "..." << std::flush << "\r"; },
      &rows, &fromAs, &toAs);
  std::string text;
  if (!ok) {
    text = rt::error();
    if (rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty()) text += ": " + rt::fileError();
  } else if (!staging.finish(text)) {
    ok = false;
  }
  if (!ok) {
    staging.abandon();
    copyLeaveNothing(target, folderMade, fileMade);
    err << "\nThe company was not copied: " << text << "\nNothing of the copy was left in " << target << ".\n";
    return 1;
  }
  for (const std::string& line : summary) out << line << "\n";
  if (rows == 0) {
    // Nothing to agree about: said plainly, as a copy of the wrong (empty) company looks like this.
    const std::string said = "The company in " + source + " holds no rows: the copy in " + target +
                             " is as empty. Is it the company you meant to copy?";
    out << said << "\n";
    err << said << "\n";
    return 0;
  }
  out << "Copied: every table's row count and totals agree with the original (" << rows << " rows).\n";
  return 0;
}

}  // namespace host
