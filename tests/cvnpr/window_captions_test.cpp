// Every window and form of the program drawn on the Qt widgets: no prompt, button, check box, radio,
// group caption, tab, list heading, drop-list item or title may be drawn narrower than its text (a
// person would read "Disablec" or "Select Equipme"), and no control may run past its window's, tab's
// or group's right or bottom edge. Each template is opened as it is declared, so the forms a list
// reaches are measured as well as the windows of the menus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/qtdriver.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

namespace {

struct Wider {
  const char* file;
  const char* label;
  const char* sheet;
  long width;
};
// The timesheet form grows to 640 wide for its bi-weekly grid.
const Wider kWider[] = {{"cvnpr$cvnprtim", "UPDATEPRTIMHD$FORM", "?Sheet1", 640}};

TEST(WindowCaptions, EveryCaptionFitsItsPlaceOnQt) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<std::string> cut;
  int windows = 0;
  char arg0[] = "test_cvnpr";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    for (const ui::TemplateFile* file : ui::templateFiles())
      for (const std::string& label : file->labels()) {
        std::unique_ptr<ui::Window> w;
        try {
          w = ui::loadWindow(*file, label);
        } catch (const std::exception& e) {
          cut.push_back(file->name() + " " + label + ": " + e.what());
          continue;
        }
        // A form its procedure widens on one of its tabs is measured at its widest.
        for (const Wider& x : kWider)
          if (file->name() == x.file && label == x.label) {
            w->width = x.width;
            w->at(x.sheet).width = x.width - 8;
          }
        w->open();
        ++windows;
        for (const std::string& c : ui::cutCaptions(*w)) cut.push_back(file->name() + " " + label + " " + c);
        w->close();
      }
  });
  EXPECT_GT(windows, 100);
  std::string all;
  for (const std::string& c : cut) all += c + "\n";
  EXPECT_TRUE(cut.empty()) << cut.size() << " captions cut:\n" << all;
}

}  // namespace
