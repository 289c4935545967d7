#pragma once
// The user-designed reports the demonstration company ships: one layout for each report, kept in
// the company's "Reports" folder, and the smoke run's cases that print them.
#include <functional>
#include <string>
#include <vector>

namespace cvnpr {

struct DemoLayout {
  const char* file;            // "Federal Earnings.rpt"
  void (*procedure)();         // the report that prints it
  std::string text;            // the layout
};
// The five layouts, for the demonstration year.
const std::vector<DemoLayout>& DemoLayouts();
// The company's layout folder: DATAPATH's "Reports".
std::string DemoLayoutFolder();
// Writes the layouts into the folder (made when missing); false with `error` when one cannot be written.
bool InstallDemoLayouts(const std::string& folder, std::string& error);

// The smoke run's case of one shipped layout (by its index in DemoLayouts()): points the designer's
// globals at it (installing the layouts first when they are missing) and answers its report, which
// writes its pages into the PDF file `pdf` in place of the preview.
std::function<void()> SmokeDesignedLayout(std::size_t index, const std::string& pdf, std::string& error);

}  // namespace cvnpr
