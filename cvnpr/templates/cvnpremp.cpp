// Window templates of the employee master's source module "cvnpr$cvnpremp": the employee list, the
// employee search, the superintendent picker and the overview password window.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnpremp, "cvnpr$cvnpremp", R"TPL(
# The employee list and picker (BrowsePREmp).
window P1$QUICKWINDOW "Employees" at(0,0,520,262) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,F2) help("html/PR_Employees.htm")
  panel at(2,2,516,20) use(?Panel)
  end
  button "..." at(6,5,14,12) use(?Search) tip("Search the employee file")
  entry @s20 at(24,6,110,10) use(?Locator) tip("Type the first letters of a last name in the list")
  check "Show Active Employees" at(142,6,100,10) use(?ShowActive) values("1","0")
  check "Show Inactive Employees" at(246,6,104,10) use(?ShowInactive) values("1","0")
  check "Show Terminated Employees" at(354,6,112,10) use(?ShowTerminated) values("1","0")
  list at(2,24,516,208) use(?List) alrt(MouseRight) format("101L(2)|M*~Employee Name~L(1)@s50@22R(2)|M*~ID~L(1)@n_6@60L(2)|M*~Classification~L(1)@s15@40L(2)|M*~External ID~L(1)@s20@56L(2)|M*~Phone~L(1)@s20@70L(2)|M*~Email~L(1)@s60@51L(2)|M*~SSN~L(1)@p###-##-####p@40L(2)|M*~Pay Type~L(1)@s10@")
  button "&Select" at(4,238,46,16) use(?Select)
  button "Print Envelope/Label" at(54,238,76,16) use(?Envelope)
  button "" at(134,238,18,16) use(?Email) icon("email.ico") tip("Send an Email Message to Highlighted Employee")
  button "" at(156,238,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "" at(178,238,18,16) use(?Training) icon("training.ico") tip("Play training video")
  button "&Insert" at(236,238,46,16) use(?Insert)
  button "&Change" at(286,238,46,16) use(?Change)
  button "&Delete" at(336,238,46,16) use(?Delete)
  button "Close" at(420,238,46,16) use(?Close) std(close)
  button "Help" at(470,238,46,16) use(?Help)
end

# The employee search (SearchPREmp).
window P416$WINDOW "Search the Employee File" at(0,0,420,220) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  prompt "Search Text" at(6,8,44,10) use(?SearchText:Prompt)
  entry @s20 at(54,8,120,10) use(?SearchText)
  button "Go" at(180,6,30,14) use(?Go)
  list at(6,26,408,166) use(?ResultList) format("47R(2)|*~Employee ID~L(2)@n_5b@170L(2)|M*~Employee Name~@s60@800L(2)|M*~Address~@s200@")
  button "OK" at(310,198,50,16) use(?OK) default
  button "Cancel" at(364,198,50,16) use(?Cancel)
end

# The superintendent picker (SelectSuper).
window P218$QUICKWINDOW "Select a Superintendent" at(0,0,180,200) font("Segoe UI",9) icon("jc.ico") resize alrt(F7) help("SelectSuper")
  list at(4,4,172,170) use(?List) format("120L|*@s30@")
  button "&Select" at(4,180,50,16) use(?Select)
  button "Close" at(126,180,50,16) use(?Close) std(close)
end

# The overview password (EditOVPassword).
window P233$WINDOW "Password" at(0,0,180,76) font("Segoe UI",9) alrt(F7)
  prompt "Current Password" at(6,8,64,10) use(?CurrentPassword:Prompt)
  entry @s10 at(74,8,96,10) use(?CurrentPassword) password
  prompt "New Password" at(6,24,64,10) use(?NewPassword:Prompt)
  entry @s10 at(74,24,96,10) use(?NewPassword) password
  button "OK" at(66,54,50,16) use(?OK) default
  button "Cancel" at(120,54,50,16) use(?Cancel)
end
)TPL")
