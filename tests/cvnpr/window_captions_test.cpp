// Every window and form of the program drawn on the Qt widgets: no prompt, button, check box, radio,
// group caption, tab, list heading, drop-list item or title may be drawn narrower than its text (a
// person would read "Disablec" or "Select Equipme"), and no control may run past its window's, tab's
// or group's right or bottom edge, nor stand on a group's frame line. Each template is opened as it is
// declared, so the forms a list reaches are measured as well as the windows of the menus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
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

// The measure itself, on small windows each with one fault, and their sound twin that must pass.
TEST(WindowCaptions, TheQtCheckFindsEachKindOfCut) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::pair<const char*, const char*> kCases[] = {
      {"runs past the window", R"(window W "Edge" at(0,0,200,60) font("Segoe UI",9)
  button "OK" at(170,4,40,12) use(?OK)
end)"},
      {"runs past the window", R"(window W "Edge" at(0,0,200,60) font("Segoe UI",9)
  entry @s10 at(4,54,60,10) use(?Low)
end)"},
      {"runs past its group ?Box", R"(window W "Group" at(0,0,200,60) font("Segoe UI",9)
  group "Box" at(4,4,100,40) use(?Box)
    check "Wide" at(60,20,50,10) use(?Wide) values("1","0")
  end
end)"},
      {"runs past its group ?Box", R"(window W "Group" at(0,0,200,60) font("Segoe UI",9)
  group "Box" at(4,4,100,40) use(?Box)
    prompt "On the line" at(12,36,50,8) use(?Low)
  end
end)"},
      {"runs past its tab ?Page", R"(window W "Tab" at(0,0,200,80) font("Segoe UI",9)
  sheet at(4,4,100,60) use(?Sheet)
    tab "Page" use(?Page)
      entry @s10 at(60,30,60,10) use(?Far)
    end
  end
end)"},
      {"?Pick item 2", R"(window W "Drop" at(0,0,200,60) font("Segoe UI",9)
  droplist at(4,4,40,10) use(?Pick) from("One|Health Insurance Premium")
end)"},
      {"a heading of", R"(window W "List" at(0,0,200,80) font("Segoe UI",9)
  list at(4,4,80,60) use(?List) format("60L(2)|M~First~@s5@60L(2)|M~Second Heading~@s10@")
end)"},
  };
  const char* kSound = R"(window W "Sound" at(0,0,300,120) font("Segoe UI",9)
  button "OK" at(250,4,40,12) use(?OK)
  group "Box" at(4,4,120,40) use(?Box)
    check "Wide" at(60,20,50,10) use(?Wide) values("1","0")
  end
  sheet at(130,20,110,60) use(?Sheet)
    tab "Page" use(?Page)
      entry @s10 at(140,40,60,10) use(?Near)
    end
  end
  droplist at(4,50,120,10) use(?Pick) from("One|Health Insurance Premium")
  list at(4,64,120,50) use(?List) format("40L(2)|M~First~@s5@70L(2)|M~Second Heading~@s10@")
end)";
  std::vector<std::vector<std::string>> found;
  std::vector<std::string> sound;
  char arg0[] = "test_cvnpr";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    auto measure = [](const char* text) {
      ui::Window w;
      ui::buildWindow(w, text, "W");
      w.open();
      std::vector<std::string> cut = ui::cutCaptions(w);
      w.close();
      return cut;
    };
    for (const auto& c : kCases) found.push_back(measure(c.second));
    sound = measure(kSound);
  });
  ASSERT_EQ(found.size(), std::size(kCases));
  for (size_t i = 0; i < found.size(); ++i) {
    std::string all;
    for (const std::string& c : found[i]) all += c + "\n";
    EXPECT_EQ(found[i].size(), 1u) << kCases[i].first << ":\n" << all;
    EXPECT_NE(all.find(kCases[i].first), std::string::npos) << all;
  }
  std::string all;
  for (const std::string& c : sound) all += c + "\n";
  EXPECT_TRUE(sound.empty()) << all;
}

// The picture buttons of every window (a form's record bar, the address's map, a list's favourites):
// each shows a drawn picture of what it does, never its icon file's first letter on a tile (a person
// would see a row of "P", "I", "C", "D" buttons).
TEST(WindowCaptions, EveryPictureButtonShowsAPicture) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::set<std::string> letters;
  int pictures = 0;
  for (const ui::TemplateFile* file : ui::templateFiles())
    for (const std::string& label : file->labels()) {
      std::unique_ptr<ui::Window> w = ui::loadWindow(*file, label);
      for (int feq = 1; feq <= w->count(); ++feq) {
        const ui::Control& c = (*w)[feq];
        if (c.kind != ui::Kind::Button || c.icon.empty() || !c.text.empty()) continue;
        ++pictures;
        if (ui::iconShownAsLetter(c.icon)) letters.insert(c.icon + " (" + file->name() + " " + label + " " + c.use + ")");
      }
    }
  EXPECT_GT(pictures, 50);
  std::string all;
  for (const std::string& l : letters) all += l + "\n";
  EXPECT_TRUE(letters.empty()) << letters.size() << " buttons show a letter:\n" << all;
  // the employee form's photograph when the employee has none
  EXPECT_FALSE(ui::iconShownAsLetter("~NoEmpPhoto.bmp"));
}

}  // namespace
