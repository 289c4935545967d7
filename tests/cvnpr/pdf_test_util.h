#pragma once
// Helpers of the PDF output tests: page files, PDFs made from them, and what pdfinfo/pdftotext say.
#include <string>
#include <vector>

#include "platform/report/pagefile.h"
#include "tests/report/report_test_util.h"

namespace pdftest {

// A page file of w x h thousandths of an inch holding the given texts, one under the other.
inline std::string makePage(const reporttest::ScratchDir& dir, const std::string& name,
                            const std::vector<std::string>& texts, int w = 8500, int h = 11000) {
  report::Page page;
  page.width = w;
  page.height = h;
  const std::uint16_t font = page.fontIndex(report::PageFont{"Arial", 120, 0});
  int y = 500;
  for (const std::string& t : texts) {
    report::PageItem it;
    it.kind = report::ItemKind::Text;
    it.x = 500;
    it.y = y;
    it.w = 6000;
    it.h = 250;
    it.font = font;
    it.text = t;
    page.items.push_back(it);
    y += 400;
  }
  std::string file = dir.file(name), error;
  if (!report::writePageFile(file, page, error)) return "error: " + error;
  return file;
}

inline std::string quoted(const std::string& s) { return "'" + s + "'"; }

inline std::string info(const std::string& pdf, const std::string& password = {}) {
  return reporttest::run("pdfinfo -l 1000 " + (password.empty() ? std::string() : "-upw " + quoted(password) + " ") +
                         quoted(pdf) + " 2>&1");
}

inline std::string text(const std::string& pdf, const std::string& password = {}) {
  return reporttest::run("pdftotext -layout " +
                         (password.empty() ? std::string() : "-upw " + quoted(password) + " ") + quoted(pdf) +
                         " - 2>&1");
}

}  // namespace pdftest
