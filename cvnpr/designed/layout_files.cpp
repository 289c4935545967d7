// The layout file the designer's globals name, whole, and the globals pointed at a layout.
#include <string>
#include <string_view>

#include "cvnpr/designed/designed_reports.h"
#include "cvnpr/frame/kept_path.h"
#include "platform/report/designer.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {

std::string DesignerSearchPath() { return StoredPathName(FRB::REPORTSEARCHPATH.clip()); }

std::string DesignerLayoutFile() {
  const std::string path = DesignerSearchPath();
  const std::string name = FRB::REPORTFILENAME.clip();
  if (path.empty() || name.empty()) return name;
  return rt::joinPath(path, name);
}

bool PointDesignerAt(std::string_view folder, std::string_view name) {
  constexpr PathField kFolder{.kind = "folder", .keeper = "the report designer", .caption = "Report Layout"};
  constexpr PathField kName{.kind = "file name", .keeper = "the report designer", .caption = "Report Layout"};
  std::string keptFolder;
  if (!KeepPathOrRefuse(folder, FRB::REPORTSEARCHPATH.size(), keptFolder, kFolder)) return false;
  // the name alone: nothing of it is relative to the company's folder
  const std::string file = rt::clip(name);
  if (file.size() > FRB::REPORTFILENAME.size()) {
    const KeptPath whole{.kept = file, .insideCompany = false, .fits = false};
    ui::Message(PathTooLongText(file, whole, FRB::REPORTFILENAME.size(), kName), kName.caption, ui::Icon::Exclamation);
    return false;
  }
  FRB::REPORTSEARCHPATH = keptFolder;
  FRB::REPORTFILENAME = file;
  return true;
}

bool PointDesignerAt(std::string_view file) {
  const std::size_t cut = file.find_last_of("/\\");
  if (cut == std::string_view::npos) return PointDesignerAt({}, file);
  // a folder that is a drive's or the system's root keeps its separator
  const std::size_t end = cut == 0 || (cut == 2 && file[1] == ':') ? cut + 1 : cut;
  return PointDesignerAt(file.substr(0, end), file.substr(cut + 1));
}

}  // namespace cvnpr
