#include "platform/rt/template_lexer.h"

#include <gtest/gtest.h>

namespace {

// Each token written back as: word | "text" | word(arg,'quoted arg',...)
std::string lexShown(std::string_view line) {
  std::vector<rt::TemplateToken> toks;
  std::string err;
  if (!rt::lexTemplateLine(line, toks, err)) return "! " + err;
  std::string out;
  for (const auto& t : toks) {
    if (!out.empty()) out += ' ';
    out += t.quoted ? "\"" + t.word + "\"" : t.word;
    if (!t.hasArgs) continue;
    out += '(';
    for (std::size_t k = 0; k < t.args.size(); ++k) {
      if (k) out += ',';
      out += t.argQuoted[k] ? "'" + t.args[k] + "'" : t.args[k];
    }
    out += ')';
  }
  return out;
}

TEST(TemplateLexer, SplitsLinesIntoTokens) {
  struct Case {
    const char* line;
    const char* shown;
  } cases[] = {
      {"  entry @s20 at(50, 10 ,80,10) use(?PRE:Name)", "entry @s20 at(50,10,80,10) use(?PRE:Name)"},
      {"text \"Say \"\"hi\"\"\" font(\"Arial\", 10, bold)", "text \"Say \"hi\"\" font('Arial',10,bold)"},
      {"detail D at(,,7500,167) hide()", "detail D at(,,7500,167) hide()"},
      {"values(\"Y\", \"N\")", "values('Y','N')"},                  // blanks before a quote are not kept
      {"prop(Expr, f(a,b)) next", "prop(Expr,f(a,b)) next"},          // bare arguments nest parentheses
      {"string @n(10.2) right", "string @n(10.2) right"},            // a picture runs to the next blank
      {"header at(0,0,1,1)   # page header", "header at(0,0,1,1)"},   // a comment ends the line
      {"fill(#E0E0E0) \"#not a comment\"", "fill(#E0E0E0) \"#not a comment\""},
      {"   # only a comment", ""},
      {"text \"open", "! unterminated quoted text"},
      {"at(0,0", "! missing ')' after at"},
  };
  for (const auto& c : cases) EXPECT_EQ(lexShown(c.line), c.shown) << c.line;
}

TEST(TemplateLexer, LinesSkipBlanksAndNameTheFaultyLine) {
  rt::TemplateLines lines("window W\n\n  # note\r\n  entry at(1,2\nend");
  ASSERT_TRUE(lines.next());
  EXPECT_EQ(lines.number(), 1);
  EXPECT_EQ(lines.tokens().at(1).word, "W");
  EXPECT_FALSE(lines.next());
  EXPECT_EQ(lines.number(), 4);
  EXPECT_EQ(lines.error(), "missing ')' after at");
  EXPECT_FALSE(lines.next());

  rt::TemplateLines all("a\r\nb");
  int count = 0;
  while (all.next()) ++count;
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(all.error().empty());
}

}  // namespace
