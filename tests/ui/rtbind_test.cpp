// Use variables of the runtime's types shown through pictures, and lists over queues.
#include <gtest/gtest.h>

#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/queue.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/window.h"

namespace {

struct Employee {
  rt::FString<10> name;
  rt::PDecimal<9, 2> wage;
  rt::DateField hired;
};

TEST(RtBind, EntriesFormatAndDeformatThroughPictures) {
  Employee e{};
  e.name = "ann";
  e.wage = rt::Decimal(1234);
  e.hired = rt::date(3, 15, 2024);
  ui::Window w("", "Employee");
  w.procedure = "Emp";
  w.add(ui::Kind::Entry, "?EMP:Name").picture = "@s10";
  w.add(ui::Kind::Entry, "?EMP:Wage").picture = "@n10.2";
  w.add(ui::Kind::Entry, "?EMP:Hired").picture = "@d2";
  w.add(ui::Kind::Entry, "?EMP:Wage2").picture = "@n10.2";
  w.bindUse("?EMP:Name", ui::bind(e.name));
  w.bindUse("?EMP:Wage", ui::bind(e.wage));
  w.bindUse("?EMP:Hired", ui::bindValue(e.hired));
  rt::Decimal wage2;
  w.bindUse("?EMP:Wage2", ui::bindValue(wage2));
  EXPECT_EQ(rt::clip(w.at("?EMP:Name").screen), "ann");
  EXPECT_EQ(rt::left(w.at("?EMP:Wage").screen), rt::left(rt::format(rt::Decimal(1234), "@n10.2")));
  EXPECT_EQ(w.at("?EMP:Hired").screen, rt::format(static_cast<long long>(rt::date(3, 15, 2024)), "@d2"));

  ui::Script s;
  s.on("Emp").type("?EMP:Wage", "2,500.456").type("?EMP:Hired", "01/02/2025").type("?EMP:Name", "a much longer name")
      .type("?EMP:Wage2", "7.125").close();
  s.run([&] {
    while (w.accept()) {
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(e.wage.value().toString(), "2500.46");  // the field's two places, rounded
  EXPECT_EQ(static_cast<long>(e.hired), rt::date(1, 2, 2025));
  EXPECT_EQ(e.name.clip(), "a much lon");           // cut to the field's size
  EXPECT_EQ(wage2.toString(), "7.13");               // the picture's two places
}

struct Line {
  std::string code;
  double amount = 0;
  long colour = -1;
  static const rt::Columns<Line>& columns() {
    static const rt::Columns<Line> c = rt::Columns<Line>().add("Code", &Line::code).add("Amount", &Line::amount)
                                           .add("Colour", &Line::colour);
    return c;
  }
};

TEST(RtBind, ListRowsFromAQueue) {
  rt::Queue<Line> q;
  for (auto [code, amount] : {std::pair{"A", 1.5}, {"B", 0.0}, {"C", 1234.25}}) {
    q->code = code;
    q->amount = amount;
    q.add();
  }
  rt::QueueViewOf<Line> view(q);
  ui::Window w;
  auto& list = w.add(ui::Kind::List, "?List");
  list.format = ui::ListFormat::parse("20L(2)|M~Code~@s5@60R(2)|M~Amount~@n10.2b@");
  list.rows = ui::rowsOfQueue(view);
  EXPECT_EQ(list.rowCount(), 3);
  EXPECT_EQ(rt::clip(list.cellText(1, 1)), "A");
  EXPECT_EQ(list.cellText(3, 2), rt::format(rt::Decimal::fromDouble(1234.25, 2), "@n10.2b"));
  EXPECT_EQ(rt::clip(list.cellText(2, 2)), "");  // blank when zero
  EXPECT_EQ(list.cellText(4, 1), "");            // past the end
  q->code = "D";
  q.add();
  EXPECT_EQ(list.rowCount(), 4);                 // the list follows the queue
}

}  // namespace

namespace {

struct Tagged {
  std::string code;
  long fg, bg, sfg, sbg, icon;
};

TEST(ListCells, ColoursAndIconsFromRowFieldsOrCode) {
  std::vector<Tagged> rows{{"A", 255, -1, -1, -1, 2}, {"B", -1, 0xC0C0C0, -1, -1, 1}};
  ui::Window w;
  auto& list = w.add(ui::Kind::List, "?Tags");
  list.format = ui::ListFormat::parse("20L*I~Tag~");
  auto num = [](long Tagged::*m) { return [m](const Tagged& t) { return std::to_string(t.*m); }; };
  list.rows = ui::rowsOf(rows, {[](const Tagged& t) { return t.code; }, num(&Tagged::fg), num(&Tagged::bg),
                                num(&Tagged::sfg), num(&Tagged::sbg), num(&Tagged::icon)});
  EXPECT_EQ(list.cellColour(1, 1).fg, 255);
  EXPECT_EQ(list.cellColour(2, 1).bg, 0xC0C0C0);
  EXPECT_EQ(list.cellIcon(1, 1), 2);
  list.cellColours[{1, 1}] = ui::CellColours{1, 2, 3, 4};
  EXPECT_EQ(list.cellColour(1, 1).selBg, 4);
  EXPECT_EQ(list.cellColour(9, 1).fg, -1);
}

}  // namespace
