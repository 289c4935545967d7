// Window templates of the union source module "cvnpr$cvnprunion": the unions list and union form, the
// global pay increase by wage table, and the union transactions list and form.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprunion_forms, "cvnpr$cvnprunion", R"TPL(
# The unions list and union picker (BrowsePRUnHd).
window UNHD$BROWSE "Union Setup" at(0,0,300,214) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/SU_Unions.htm")
  list at(4,4,292,162) use(?List) vscroll format("40R(2)|M*~Union ID~@n_3b@200L(2)|M*~Description~@s30@")
  button "&Select" at(4,172,44,14) use(?Select)
  button "&Insert" at(52,172,44,14) use(?Insert)
  button "&Change" at(100,172,44,14) use(?Change)
  button "&Delete" at(148,172,44,14) use(?Delete)
  button "" at(196,172,18,14) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "" at(218,172,18,14) use(?Training) icon("training.ico") tip("Play training video")
  button "Global Pay Rate Increases" at(4,192,110,16) use(?GlobalIncrease)
  button "Close" at(198,192,46,16) use(?Close) std(close)
  button "Help" at(250,192,46,16) use(?Help)
end

# One union with its wage tables (UpdatePRUnHd).
window UNHD$FORM "Update the PRUnHd File" at(0,0,300,276) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert,MouseRight) help("html/SU_Unions.htm#su_insert_or_change_a_union_screen")
  group "Union Information" at(4,2,292,136) use(?InfoGroup)
    prompt "Union ID" at(10,14,60,10) use(?PRUH:UnionID:Prompt)
    entry @n_3b at(76,14,30,10) use(?PRUH:UnionID) tip("Union Identification Number")
    prompt "Union Name" at(10,28,60,10) use(?PRUH:Description:Prompt)
    entry @s30 at(76,28,140,10) use(?PRUH:Description) tip("Union Description") alrt(Ctrl+MouseLeft)
    prompt "Address 1" at(10,42,60,10) use(?PRUH:Address1:Prompt)
    entry @s40 at(76,42,180,10) use(?PRUH:Address1) tip("First Address Line") alrt(Ctrl+MouseLeft)
    prompt "Address 2" at(10,56,60,10) use(?PRUH:Address2:Prompt)
    entry @s40 at(76,56,180,10) use(?PRUH:Address2) tip("Second address line") alrt(Ctrl+MouseLeft)
    prompt "City, St, Zip" at(10,70,60,10) use(?PRUH:City:Prompt)
    entry @s20 at(76,70,96,10) use(?PRUH:City) tip("City") alrt(Ctrl+MouseLeft)
    entry @s2 at(176,70,20,10) use(?PRUH:State) upper tip("State")
    entry @s10 at(200,70,56,10) use(?PRUH:Zip) tip("Zip Code")
    prompt "Phone" at(10,84,60,10) use(?PRUH:Phone:Prompt)
    entry @s14 at(76,84,70,10) use(?PRUH:Phone) tip("Phone Number")
    prompt "Fax" at(10,98,60,10) use(?PRUH:Fax:Prompt)
    entry @s14 at(76,98,70,10) use(?PRUH:Fax) tip("Fax Number")
    prompt "Contact" at(10,112,60,10) use(?PRUH:Contact:Prompt)
    entry @s30 at(76,112,140,10) use(?PRUH:Contact) tip("Contact Name") alrt(Ctrl+MouseLeft)
  end
  group "Fringe Benefit Tables" at(4,140,292,110) use(?TablesGroup)
    list at(10,152,228,92) use(?List) vscroll format("40R(2)|M*~Table ID~@n_6@180L(2)|M*~Description~@s30@")
    button "" at(244,152,18,14) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
    button "&Change" at(244,170,46,14) use(?Change)
    button "&Insert" at(244,188,46,14) use(?Insert)
    button "&Delete" at(244,206,46,14) use(?Delete)
  end
  button "OK" at(142,256,48,16) use(?OK) default
  button "Cancel" at(194,256,48,16) use(?Cancel)
  button "Help" at(246,256,48,16) use(?Help)
end

# Raising the pay rates of a wage table's employees (GlobalPayIncrease).
window GLOBALPAY$WINDOW "Global Pay Increase by Union Table" at(0,0,520,330) font("Segoe UI",9) icon("pr.ico") resize alrt(F7) help("html/SU_Unions.htm#GlobalPayIncrease")
  list at(4,18,180,92) use(?UnionList) vscroll format("30R(2)|M*~Union~@n_3b@140L(2)|M*~Description~@s30@") tip("Browsing the PRUnHd file")
  button "&Close" at(414,306,48,16) use(?Close) tip("Close Window")
  button "&Help" at(466,306,48,16) use(?Help) tip("See Help Window")
  list at(190,18,200,92) use(?TableList) vscroll format("40R(2)|M*~Fringe Benefit Table~@n_6@150L(2)|M*~Description~@s30@") tip("Union Table Identification Number")
  prompt "Percent Increase" at(400,30,70,10) use(?PercentIncrease:Prompt)
  entry @n-8.2~%~ at(400,42,60,10) use(?PercentIncrease)
  prompt "Employees whose default Fringe Benefit Table matches the highlighted table:" at(4,114,500,10) use(?EmployeesPrompt)
  button "Apply Pay Increase to Tagged Employees" at(4,306,160,16) use(?Apply)
  prompt "Select the desired Union and Fringe Benefit Table:" at(4,4,300,10) use(?SelectPrompt)
  button "Tag / Untag" at(170,306,60,16) use(?Tag)
  button "Tag All" at(234,306,50,16) use(?TagAll)
  button "Untag All" at(288,306,50,16) use(?UntagAll)
  list at(4,126,512,174) use(?EmployeeList) vscroll iconlist("~checkoff.ico","~checkon.ico") format("12C|I@s1@[30R(2)|M~ID~@n_6@150L(2)|M~Name~@s50@]|M~Employee~[46R(2)|M~Regular~@n-10.2@46R(2)|M~Overtime~@n-10.2@46R(2)|M~Premium~@n-10.2@]|M~Current Pay Rates~[46R(2)|M~Regular~@n-10.2@46R(2)|M~Overtime~@n-10.2@46R(2)|M~Premium~@n-10.2@]|M~Proposed New Rates~") alrt(Space,MouseLeft)
end

# The paychecks with their union transactions and pay lines (BrowsePRUnTran).
window UNTRAN$BROWSE "Union Transactions" at(0,0,560,300) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/PR_Union_Transactions.htm")
  check "Limit by Employee" at(4,4,80,10) use(?LimByEmp) values("1","0")
  dropcombo @s50 at(88,4,130,10) use(?LOC:Employee)
  check "Limit by Period End Date" at(4,18,100,10) use(?LimByDate) values("1","0")
  entry @d1b at(108,18,50,10) use(?DateLim)
  button "..." at(160,18,12,10) use(?PickDate)
  list at(4,32,214,242) use(?PaycheckList) vscroll format("30R(2)|M*~Emp ID~@n_8@96L(2)|M*~Name~@s30@64L(2)|M*~Period End Date~@d1b@")
  sheet at(222,4,334,270) use(?Sheet)
    tab "Union Transactions" use(?UnionTab)
      list at(228,22,322,210) use(?UnionList) vscroll format("[28L(2)|M*~ID~@s10@70L(2)|M*~Name~@s30@]|M~Union Table~[20L(2)|M*~ID~@s5@70L(2)|M*~Description~@s30@]|M~Fringe~40L(2)|M*~Date~@d1b@50R(2)|M*~Amount~@n-15.2@")
      button "&Insert" at(228,238,44,14) use(?Insert)
      button "&Change" at(276,238,44,14) use(?Change)
      button "&Delete" at(324,238,44,14) use(?Delete)
      button "" at(372,238,18,14) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
    end
    tab "Timesheet Detail Union Identifier" use(?DetailTab)
      list at(228,22,322,210) use(?DetailList) vscroll format("34L(2)|M*~Date~@d1b@86L(2)|M*~Distribution~@s50@30R(2)|M*~Reg Hours~@n-10.2@30R(2)|M*~Ovt Hours~@n-10.2@30R(2)|M*~Prem Hours~@n-10.2@[24R(2)|M*~ID~@n_6b@70L(2)|M*~Description~@s30@]|M~Union Table~")
      button "&Change" at(228,238,44,14) use(?DetailChange)
    end
  end
  button "&Print Union Transaction Listing" at(4,280,140,16) use(?PrintListing)
  button "Close" at(456,280,48,16) use(?Close) std(close)
  button "Help" at(508,280,48,16) use(?Help)
end

# One union transaction of a paycheck (UpdatePRUnTran).
window UNTRAN$FORM "Update the PRUnTran File" at(0,0,300,196) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("html/PR_Union_Transactions.htm#pr_add_or_edit_union_transactions")
  prompt "Union Table" at(6,8,60,10) use(?PRUNTR:UnionID:Prompt)
  entry @n_10b at(70,8,44,10) use(?PRUNTR:UnionID)
  button "..." at(116,8,12,10) use(?LookupTable)
  string @s30 at(132,8,160,10) use(?PRUT:Description)
  prompt "Craft" at(6,22,60,10) use(?PRUNTR:CertifiedCraft:Prompt)
  entry @s8 at(70,22,44,10) use(?PRUNTR:CertifiedCraft)
  button "..." at(116,22,12,10) use(?LookupCraft)
  string @s30 at(132,22,160,10) use(?PRC:Description)
  prompt "Employee" at(6,36,60,10) use(?Employee:Prompt)
  string @s40 at(70,36,200,10) use(?EmployeeName)
  prompt "Date" at(6,50,60,10) use(?PRUNTR:PostingDate:Prompt)
  entry @d1b at(70,50,50,10) use(?PRUNTR:PostingDate)
  prompt "Fringe ID" at(6,64,60,10) use(?PRUNTR:FringeID:Prompt)
  entry @s5 at(70,64,30,10) use(?PRUNTR:FringeID)
  button "..." at(102,64,12,10) use(?LookupFringe)
  string @s20 at(118,64,120,10) use(?PRF:Description)
  prompt "Hours" at(70,80,50,10) use(?HoursHead)
  prompt "Rate" at(126,80,50,10) use(?RateHead)
  prompt "Regular" at(6,92,60,10) use(?RegularPrompt)
  entry @n-8.2b at(70,92,50,10) use(?PRUNTR:RegularHours)
  entry @n8.2b at(126,92,50,10) use(?PRUNTR:RegularRate)
  prompt "Overtime" at(6,106,60,10) use(?OvertimePrompt)
  entry @n-8.2b at(70,106,50,10) use(?PRUNTR:OvertimeHours)
  entry @n8.2b at(126,106,50,10) use(?PRUNTR:OvertimeRate)
  prompt "Premium" at(6,120,60,10) use(?PremiumPrompt) hide
  entry @n-8.2b at(70,120,50,10) use(?PRUNTR:PremiumHours) hide
  entry @n8.2b at(126,120,50,10) use(?PRUNTR:PremiumRate) hide
  prompt "Amount" at(6,138,60,10) use(?PRUNTR:Amount:Prompt)
  entry @n-18.2b at(70,138,70,10) use(?PRUNTR:Amount)
  button "OK" at(140,174,48,16) use(?OK) default
  button "Cancel" at(192,174,48,16) use(?Cancel)
  button "Help" at(244,174,48,16) use(?Help)
  button "..." at(122,50,12,10) use(?PickDate)
end
)TPL")
