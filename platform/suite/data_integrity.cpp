#include "platform/suite/data_integrity.h"

#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

void DATAINTEGRITYPROGRESS() {
  std::vector<std::string> findings;
  rt::clearError();
  const bool checked = db::checkIntegrity(DATAPATH.clip(), findings);
  if (checked && findings.size() == 1 && findings.front() == "ok") return;
  std::string text;
  if (!checked) {
    text = "The company's data cannot be checked:|" + rt::clip(rt::error());
  } else {
    text = "The company's data is damaged:";
    constexpr std::size_t kShown = 10;  // the first findings; the rest are counted
    for (std::size_t i = 0; i < findings.size() && i < kShown; ++i) text += "|" + findings[i];
    if (findings.size() > kShown) text += "|... and " + std::to_string(findings.size() - kShown) + " more";
  }
  ui::Message(text + "||Nothing can be posted until it has been repaired.", "Data Integrity", ui::Icon::Exclamation,
              ui::Button::Ok);
  CLOSEALL = 9;
}
