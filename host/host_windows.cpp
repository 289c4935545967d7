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

window USER$WINDOW "User" at(0,0,360,320) font("Segoe UI",9)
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
  group "Password" at(4,256,352,38) use(?PasswordGroup)
    string "" at(10,266,340,10) use(?PasswordNote)
    prompt "&Password:" at(10,279,40,10) use(?NewPassword:Prompt)
    entry @s128 at(52,279,122,10) use(?NewPassword) password tip("At least 8 characters; letter case and blanks count")
    prompt "A&gain:" at(182,279,28,10) use(?PasswordAgain:Prompt)
    entry @s128 at(212,279,138,10) use(?PasswordAgain) password tip("The same password again")
  end
  button "&OK" at(250,298,50,16) use(?OK) default
  button "Cancel" at(304,298,50,16) use(?Cancel)
end
)TPL")

// The new company's window (NewCompany): asked at the desktop once the person chose to make a
// company in a folder that holds none (new_company.h).
CVN_WINDOW_TEMPLATES(host_company, "host$company", R"TPL(
window NEWCOMPANY$WINDOW "New Company" at(0,0,300,210) font("Segoe UI",9)
  string "The company is made for this year's payroll with its federal values and tables, its fiscal periods and a chart of payroll accounts. Blank entries can be filled later in Company Information." at(8,6,284,26) use(?Intro)
  prompt "Co&untry:" at(8,38,64,10) use(?Country:Prompt)
  droplist at(76,38,110,10) use(?Country) from("United States|Canada") tip("A Canadian company pays by the Canadian rules and names provinces in place of states")
  prompt "Company &name:" at(8,52,64,10) use(?Name:Prompt)
  entry @s40 at(76,52,216,10) use(?Name) tip("The company's name, as the checks and returns print it")
  prompt "&Address:" at(8,66,64,10) use(?Address1:Prompt)
  entry @s40 at(76,66,216,10) use(?Address1)
  prompt "" at(8,80,64,10) use(?Address2:Prompt)
  entry @s40 at(76,80,216,10) use(?Address2)
  prompt "&City, state, zip:" at(8,94,64,10) use(?City:Prompt)
  entry @s20 at(76,94,110,10) use(?City)
  entry @s2 at(190,94,20,10) use(?State) upper tip("The company's state (a Canadian company's province): two letters")
  entry @s10 at(214,94,78,10) use(?Zip)
  prompt "&Phone:" at(8,108,64,10) use(?Phone:Prompt)
  entry @s20 at(76,108,110,10) use(?Phone)
  prompt "&Federal ID:" at(8,122,64,10) use(?FederalID:Prompt)
  entry @s12 at(76,122,110,10) use(?FederalID) tip("The federal employer identification number")
  prompt "&States:" at(8,136,64,10) use(?States:Prompt)
  entry @s80 at(76,136,216,10) use(?States) upper tip("The states (a Canadian company's provinces) the company pays in, each with its employer number after =: KY=123456, OK")
  string "Each state's two letters, its employer number after =, separated by commas: KY=123456, OK" at(76,150,216,20) use(?StatesHint)
  button "&OK" at(188,186,50,16) use(?OK) default
  button "Cancel" at(242,186,50,16) use(?Cancel)
end
)TPL")

// Signing on (signon_window.cpp): the "Sign On" window asks the user and his password; the password
// window has a password chosen (a first user's, a new one in place of one given, File, Change
// Password...), with the current one where a signed-on user changes his own.
CVN_WINDOW_TEMPLATES(host_signon, "host$signon", R"TPL(
window SIGNON$WINDOW "Sign On" at(0,0,250,112) font("Segoe UI",9)
  string "" at(8,6,234,10) use(?Company)
  prompt "&User:" at(8,22,60,10) use(?User:Prompt)
  entry @s3 at(72,22,30,10) use(?User) upper tip("Your user id: 1 to 3 letters or digits")
  prompt "&Password:" at(8,36,60,10) use(?Password:Prompt)
  entry @s128 at(72,36,170,10) use(?Password) password tip("Letter case and blanks count")
  string "" at(8,52,234,22) use(?Note)
  string "" at(8,76,234,10) use(?Wait)
  button "&OK" at(138,90,50,16) use(?OK) default
  button "Cancel" at(192,90,50,16) use(?Cancel)
end

window PASSWORD$WINDOW "Password" at(0,0,270,136) font("Segoe UI",9)
  string "" at(8,6,254,20) use(?Why)
  prompt "&Current password:" at(8,32,76,10) use(?Current:Prompt)
  entry @s128 at(88,32,174,10) use(?Current) password
  prompt "&New password:" at(8,46,76,10) use(?New:Prompt)
  entry @s128 at(88,46,174,10) use(?New) password tip("At least 8 characters; letter case and blanks count")
  prompt "&Again:" at(8,60,76,10) use(?Again:Prompt)
  entry @s128 at(88,60,174,10) use(?Again) password tip("The same password again")
  string "" at(8,76,254,22) use(?Note)
  button "&OK" at(158,114,50,16) use(?OK) default
  button "Cancel" at(212,114,50,16) use(?Cancel)
end
)TPL")
