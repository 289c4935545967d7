#include "cvnpr/frame/job_by_name.h"

#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/strings.h"

namespace cvnpr {

JobNameMatch JobByName(std::string_view typed, double position, std::string& jobID) {
  const std::string text = rt::upper(rt::clip(typed));
  if (text.empty()) return JobNameMatch::None;
  fw::access(JCH.file()).Open();
  RXQUEUE.free();
  std::string only;
  db::clear(JCH.file());
  JCH.JobName = text.substr(0, 1);
  if (db::set(JCH.KEYJOBNAME, JCH.KEYJOBNAME)) {
    while (db::next(JCH.file())) {
      const std::string name = rt::upper(JCH.JobName.clip());
      if (!name.empty() && static_cast<unsigned char>(name[0]) > static_cast<unsigned char>(text[0])) break;
      if (JCH.Closed == 1 || JCH.Active == 0 || name.compare(0, text.size(), text) != 0) continue;
      only = JCH.JobID.clip();
      RXQUEUE->Text = only + " - " + JCH.JobName.clip();
      RXQUEUE.add();
    }
  }
  fw::access(JCH.file()).Close();
  const long found = RXQUEUE.records();
  if (found == 0) return JobNameMatch::None;
  if (found == 1) {
    jobID = only;
    RXQUEUE.free();
    return JobNameMatch::Chosen;
  }
  GLO.INCREMENT = position;
  RXQUEUE->Text = "";
  CallExport("SELECTJOBBYNAME");
  // the job number is the answer's first JOBIDLEN characters (without a length set: up to " - ")
  std::string answer = RXQUEUE->Text.clip();
  const std::size_t len = JOBIDLEN ? JOBIDLEN : answer.find(" - ");
  jobID = rt::clip(answer.substr(0, std::min(len, answer.size())));
  RXQUEUE.free();
  return jobID.empty() ? JobNameMatch::Cancelled : JobNameMatch::Chosen;
}

}  // namespace cvnpr
