// The host's own windows.
#include "platform/ui/template.h"

// The Users window (BrowseUsers) and the user form (UpdateUser). The form's rights and settings are
// the user row's flags (users.cpp lists them with their command-line names); the tab checks show
// the employee form's tabs the user sees.
CVN_WINDOW_TEMPLATES(host_users, "host$users", R"TPL(
window USERS$WINDOW "Users" at(0,0,330,200) font("Segoe UI",9) resize alrt(Insert)
  list at(4,4,322,170) use(?List) vscroll format("30L(2)|M~User~@s3@100L(2)|M~Name~@s40@200L(2)|M~Rights~@s250@")
  button "&Insert" at(4,180,48,16) use(?Insert) tip("Add a user")
  button "&Change" at(56,180,48,16) use(?Change) tip("Change the user's name, rights and settings")
  button "&Delete" at(108,180,48,16) use(?Delete) tip("Remove the user")
  button "Close" at(278,180,48,16) use(?Close) std(close)
end

window USER$WINDOW "User" at(0,0,360,292) font("Segoe UI",9)
  prompt "User &ID:" at(8,8,48,10) use(?USR:UserID:Prompt)
  entry @s3 at(60,8,26,10) use(?USR:UserID) upper required tip("1 to 3 letters or digits: what the user signs on with")
  prompt "&First name:" at(8,22,48,10) use(?USR:FirstName:Prompt)
  entry @s20 at(60,22,92,10) use(?USR:FirstName)
  prompt "M.I.:" at(158,22,18,10) use(?USR:MiddleInitial:Prompt)
  entry @s1 at(178,22,12,10) use(?USR:MiddleInitial) upper
  prompt "&Last name:" at(198,22,42,10) use(?USR:LastName:Prompt)
  entry @s20 at(242,22,110,10) use(?USR:LastName)
  prompt "E-&mail:" at(8,36,48,10) use(?USR:Email:Prompt)
  entry @s60 at(60,36,292,10) use(?USR:Email)
  group "Rights" at(4,52,352,114) use(?RightsGroup)
    check "Manage users (add, change, remove)" at(10,63,168,10) use(?USR:ManageUsers) values("1","0")
    check "See pay rates and amounts" at(10,76,168,10) use(?USR:ShowPayAmounts) values("1","0")
    check "See wage information of employees" at(10,89,168,10) use(?USR:WageAccess) values("1","0")
    check "Add, change and delete employees" at(10,102,168,10) use(?USR:EmployeeAccess) values("1","0")
    check "Work with executive employees" at(10,115,168,10) use(?USR:ExecutivePayroll) values("1","0")
    check "Post payroll timesheets" at(10,128,168,10) use(?USR:PostPayroll) values("1","0")
    check "Enter hand checks" at(10,141,168,10) use(?USR:EnterHandchecks) values("1","0")
    check "Enter voids" at(10,154,168,10) use(?USR:EnterVoids) values("1","0")
    check "Change workers comp. codes" at(184,63,168,10) use(?USR:EditWCCodes) values("1","0")
    check "Change general liability codes" at(184,76,168,10) use(?USR:EditLiabCodes) values("1","0")
    check "Change certified craft codes" at(184,89,168,10) use(?USR:EditCertifiedCodes) values("1","0")
    check "Change unions and fringes" at(184,102,168,10) use(?USR:EditUnions) values("1","0")
    check "Retrieve commissions as other pay" at(184,115,168,10) use(?USR:CommissionAccess) values("1","0")
    check "Change check messages" at(184,128,168,10) use(?USR:EditCheckMessages) values("1","0")
    check "See bank balances for checks" at(184,141,168,10) use(?USR:ShowBalances) values("1","0")
  end
  group "Employee form tabs the user sees" at(4,170,352,52) use(?TabsGroup)
    check "General" at(10,181,84,10) use(?ShowTab1) values("1","0")
    check "Personal" at(96,181,84,10) use(?ShowTab2) values("1","0")
    check "Rates" at(182,181,84,10) use(?ShowTab3) values("1","0")
    check "Deductions/Fringes" at(268,181,84,10) use(?ShowTab4) values("1","0")
    check "Federal" at(10,194,84,10) use(?ShowTab5) values("1","0")
    check "State/Local" at(96,194,84,10) use(?ShowTab6) values("1","0")
    check "Documents/User" at(182,194,84,10) use(?ShowTab7) values("1","0")
    check "Notes/Dependents" at(268,194,84,10) use(?ShowTab8) values("1","0")
    check "History" at(10,207,84,10) use(?ShowTab9) values("1","0")
    check "Attachments" at(96,207,84,10) use(?ShowTab10) values("1","0")
  end
  group "Settings" at(4,226,352,26) use(?SettingsGroup)
    check "Back up the company before posting" at(10,237,168,10) use(?USR:BackupBeforePost) values("1","0")
    check "Keep a log of this user's changes" at(184,237,168,10) use(?USR:LogUserActivity) values("2","0")
  end
  button "&OK" at(250,268,50,16) use(?OK) default
  button "Cancel" at(304,268,50,16) use(?Cancel)
end
)TPL")
