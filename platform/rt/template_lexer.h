// The lexer of the text templates (windows in platform/ui, reports in platform/report).
//
// A template is text, one item per line. A line is a run of tokens separated by blanks:
//   word              a bare word, as written (kinds, labels, names, flags)
//   word(a, "b", )    a word with arguments: comma-separated, each bare (blanks around it removed)
//                     or quoted; an argument may be empty; parentheses inside a bare argument nest
//   "text"            a quoted text; "" inside stands for one quote
//   @n10.2            a picture: everything up to the next blank, parentheses included
//   # ...             a comment to the end of the line (where a token would start)
// What each word means is the caller's business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct TemplateToken {
  std::string word;                // the bare word, the picture, or the text of a quoted token
  bool quoted = false;             // a quoted text
  bool hasArgs = false;            // word(...)
  std::vector<std::string> args;   // the arguments, quotes removed
  std::vector<bool> argQuoted;     // which arguments were quoted

  bool picture() const { return !quoted && !word.empty() && word[0] == '@'; }
};

// Splits one line into tokens (appended to out). False with err set ("unterminated quoted text",
// "missing ')' after at") when the line is malformed.
bool lexTemplateLine(std::string_view line, std::vector<TemplateToken>& out, std::string& err);

// Walks a template's lines, skipping those without tokens:
//   rt::TemplateLines lines(text);
//   while (lines.next()) use(lines.number(), lines.tokens());
//   if (!lines.error().empty()) ...   // the fault of line lines.number()
class TemplateLines {
 public:
  explicit TemplateLines(std::string_view text) : text_(text) {}
  // Moves to the next line that holds tokens; false at the end of the text or at a malformed line.
  bool next();
  int number() const { return number_; }   // 1-based
  const std::vector<TemplateToken>& tokens() const { return tokens_; }
  const std::string& error() const { return error_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool done_ = false;
  int number_ = 0;
  std::vector<TemplateToken> tokens_;
  std::string error_;
};

}  // namespace rt
