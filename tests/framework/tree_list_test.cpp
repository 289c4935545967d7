// Tree rows of a held-rows list, headless and on the Qt widgets (offscreen): each row shows its level
// and expand mark, and a click on the mark closes or opens the node.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/framework/queue_list.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"

namespace {

using TreeMode = ui::Script::Mode;

class TreeList : public ::testing::TestWithParam<TreeMode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};

class TreeWindow : public fw::WindowManager {
 public:
  fw::QueueListClass list;
  int Init() override {
    auto w = std::make_unique<ui::Window>("TREE", "Tree");
    w->procedure = "TreeRows";
    w->width = 200;
    w->height = 110;
    ui::Control& c = w->add(ui::Kind::List, "?List");
    c.x = 4, c.y = 4, c.width = 192, c.height = 100;
    c.format = ui::ListFormat::parse("120L(2)|MT~Name~@s20@40R(2)|M~Id~@n5@");
    SetWindow(std::move(w));
    const int rc = WindowManager::Init();
    list.Init(*this, Feq("?List"));
    auto add = [&](const char* name, long id, int level) {
      fw::QueueRow& r = list.Add();
      r.fields = {name, "", std::to_string(id)};
      r.id = id;
      r.level = level;
    };
    add("Crew A", 1, 1);
    add("Ann", 11, 2);
    add("Bob", 12, 2);
    add("Crew B", 2, 1);
    add("Cy", 21, 2);
    add("Crew C", 3, 1);
    list.Display();
    return rc;
  }
};

TEST_P(TreeList, RowsShowTheirLevelsAndAClickOnTheMarkClosesAndOpensTheNode) {
  ui::Script s(GetParam());
  s.on("TreeRows")
      .expectRows("?List", {"Crew A|1", "Ann|11", "Bob|12", "Crew B|2", "Cy|21", "Crew C|3"})
      .expectTree("?List", "1-|2|2|1-|2|1")
      .toggle("?List", 1)
      .expectRows("?List", {"Crew A|1", "Crew B|2", "Cy|21", "Crew C|3"})
      .expectTree("?List", "1+|1-|2|1")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_tree_list.png").string())  // Qt: for a look by eye
      .toggle("?List", 1)
      .expectTree("?List", "1-|2|2|1-|2|1")
      .close();
  s.run([] {
    TreeWindow wm;
    wm.Run();
  });
  EXPECT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, TreeList, ::testing::Values(TreeMode::Headless, TreeMode::Qt),
                         [](const ::testing::TestParamInfo<TreeMode>& i) { return i.param == TreeMode::Qt ? "Qt" : "Headless"; });

}  // namespace
