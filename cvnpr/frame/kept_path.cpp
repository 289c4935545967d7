#include "cvnpr/frame/kept_path.h"

#include "platform/data/globals.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {

namespace {

std::string kp_NoTrailingSeparator(std::string s) {
  while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  return s;
}

}  // namespace

bool IsAbsolutePath(std::string_view name) {
  if (name.empty()) return false;
  if (name[0] == '/' || name[0] == '\\') return true;
  return name.size() >= 2 && name[1] == ':' && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

KeptPath KeepPath(std::string_view path, std::size_t width) {
  KeptPath k;
  k.kept = rt::clip(path);
  const std::string company = kp_NoTrailingSeparator(rt::clip(DATAPATH.clip()));
  if (!company.empty() && IsAbsolutePath(k.kept)) {
    const std::string folder = kp_NoTrailingSeparator(rt::nativePath(company));
    const std::string native = kp_NoTrailingSeparator(rt::nativePath(k.kept));
    if (native == folder) {
      k.kept = ".";
      k.insideCompany = true;
    } else if (native.size() > folder.size() + 1 && native.compare(0, folder.size(), folder) == 0 &&
               (native[folder.size()] == '/' || folder == "/")) {
      k.kept = native.substr(folder == "/" ? 1 : folder.size() + 1);
      k.insideCompany = true;
    }
  }
  k.fits = k.kept.size() <= width;
  return k;
}

std::string PathTooLongText(std::string_view path, const KeptPath& k, std::size_t width, const PathField& field) {
  const std::string kind(field.kind);
  return "The " + kind + " " + rt::clip(path) + " is " + std::to_string(k.kept.size()) + " characters long" +
         (k.insideCompany ? " within the company's folder" : "") + ", and " + std::string(field.keeper) +
         " keeps at most " + std::to_string(width) + " characters of its " + kind + ".|Choose a " + kind +
         " with a shorter path.";
}

bool KeepPathOrRefuse(std::string_view path, std::size_t width, std::string& kept, const PathField& field) {
  const KeptPath k = KeepPath(path, width);
  if (k.fits) {
    kept = k.kept;
    return true;
  }
  ui::Message(PathTooLongText(path, k, width, field), field.caption, ui::Icon::Exclamation);
  return false;
}

std::string StoredPathName(std::string_view kept) {
  std::string name = rt::clip(kept);
  if (name.empty() || IsAbsolutePath(name)) return name;
  const std::string company = kp_NoTrailingSeparator(rt::clip(DATAPATH.clip()));
  if (company.empty()) return name;
  if (name == ".") return company;
  return rt::joinPath(company, name);
}

}  // namespace cvnpr
