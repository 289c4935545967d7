// Window templates of the paycheck source module "cvnpr$cvnprcheck": the voucher e-mail run, the
// form of one of its rows, the check runs to e-mail and the storing of a run's paycheck PDFs.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprcheck_email, "cvnpr$cvnprcheck", R"TPL(
# The voucher e-mail run (EmailVouchers).
window EMAILVOUCHERS$WINDOW "Email Direct Deposit Vouchers to Employees" at(0,0,520,330) font("Segoe UI",9) icon("PR.ICO") alrt(F7,F1) help("html/PR_Email_Vouchers.htm")
  prompt "From:" at(8,8,40,10) use(?FromPrompt)
  entry @s255 at(50,8,270,10) use(?From)
  prompt "Subject:" at(8,22,40,10) use(?SubjectPrompt)
  entry @s252 at(50,22,270,10) use(?Subject)
  option "Source for Employee List" at(326,4,186,34) use(?ListSource)
    radio "Voucher Images Created During Check Posting" at(330,14,180,10) use(?SourceStored) value("0")
    radio "Re-Created Vouchers" at(330,25,180,10) use(?SourceRecreated) value("1")
  end
  string "Tagged vouchers will be emailed to employees. Only employees with valid email addresses may be tagged." at(8,40,504,10) use(?ListPrompt)
  list at(8,52,504,120) use(?List) vscroll hscroll iconlist("~Checkoff.ico","~Checkon.ico","~lock4.ico","~eft.ico") format("12C|I@s1@12C|I@s1@[30R(2)|M~Number~@n_6b@110L(2)|M~Name~@s60@]|M~Employee~130L(2)|M~Email Address~@s100@34L(2)|M~Status~@s30@160L(2)|M~Result~@s255@")
  image at(8,175,10,10) use(?LockIcon) icon("~lock4.ico")
  string "PDF voucher emailed to employee will be password protected" at(20,175,400,10) use(?PasswordPrompt)
  button "&Tag" at(8,188,40,14) use(?Tag)
  button "Tag &All" at(52,188,44,14) use(?TagAll)
  button "&Untag All" at(100,188,48,14) use(?UntagAll)
  button "&Change Highlighted Record" at(152,188,100,14) use(?ChangeRecord)
  button "&View PDF" at(256,188,50,14) use(?ViewPDF)
  button "Edit Vendor Message Template" at(310,188,110,14) use(?EditTemplate) hide
  option "" at(8,206,330,12) use(?MessageType)
    radio "Use standard message for all Employees" at(8,207,160,10) use(?MessageForAll) value("0")
    radio "Customize message for each Employee" at(172,207,160,10) use(?MessageForEach) value("1")
  end
  prompt "Message for all Employees" at(8,220,330,10) use(?MessageHeading)
  text at(8,230,504,62) use(?StandardMessage) vscroll
  text at(8,230,504,62) use(?RowMessage) vscroll hide
  progress at(8,298,200,10) use(?Progress) range(0,100) hide
  string "Sending email, please wait..." at(212,298,120,10) use(?SendingPrompt) hide
  button "Send Email" at(8,312,70,14) use(?SendEmail) tip("Send Email Now")
  button "Setup Email Server" at(82,312,80,14) use(?SetupServer)
  button "&Help" at(412,312,46,14) use(?Help)
  button "Close" at(462,312,50,14) use(?Close)
end

# One row of the e-mail queue (UpdatePREmailQ).
window UPDATEPREMAILQ$WINDOW "Change Email Address" at(0,0,300,170) font("Segoe UI",9) icon("PR.ICO") alrt(F7,F1)
  prompt "Employee Name" at(8,8,60,10) use(?NamePrompt)
  entry @s60 at(70,8,222,10) use(?EQEmployeeName)
  prompt "Email Address" at(8,22,60,10) use(?AddressPrompt)
  entry @s100 at(70,22,222,10) use(?EQAddress)
  check "Email voucher to this employee" at(70,36,150,10) use(?EQOK) values("1","0")
  prompt "Email Message" at(8,50,80,10) use(?MessagePrompt)
  text at(8,60,284,84) use(?EQEmailMessageText) vscroll
  text at(8,60,284,84) use(?StandardMessageText) vscroll hide
  button "&OK" at(186,150,50,14) use(?OK) default
  button "Cancel" at(242,150,50,14) use(?Cancel)
end

# The payment-notice template with its merge fields and a sample (UpdateEmailStandardMessage).
window UPDATEEMAILSTANDARDMESSAGE$WINDOW "Customize Email Message Template" at(0,0,520,340) font("Segoe UI",9) icon("ap.ico") alrt(F7,F1)
  prompt "Greeting:" at(8,8,100,10) use(?GreetingPrompt)
  entry @s100 at(110,8,250,10) use(?LOC:Greeting)
  prompt "Message Before Detail:" at(8,22,100,10) use(?Message1Prompt)
  text at(110,22,250,34) use(?LOC:Message1) vscroll
  prompt "Trade Invoice Detail:" at(8,60,100,10) use(?TradeDetailPrompt)
  text at(110,60,250,20) use(?LOC:TradeDetail) vscroll
  prompt "Subcontract Invoice Detail:" at(8,84,100,10) use(?SubDetailPrompt)
  text at(110,84,250,20) use(?LOC:SubDetail) vscroll
  prompt "Message After Detaill:" at(8,108,100,10) use(?Message2Prompt)
  text at(110,108,250,28) use(?LOC:Message2) vscroll
  prompt "Signature:" at(8,140,100,10) use(?Message3Prompt)
  text at(110,140,250,28) use(?LOC:Message3) vscroll
  prompt "Add Merge Field" at(370,8,142,10) use(?MergePrompt)
  list at(370,20,142,148) use(?MergeFields) vscroll format("120L(2)|M~Merge Field~@s20@")
  text at(8,174,504,136) use(?Sample) vscroll readonly
  button "Restore Default Message" at(8,318,100,14) use(?RestoreDefault)
  button "&OK" at(408,318,50,14) use(?OK) default
  button "Cancel" at(462,318,50,14) use(?Cancel)
end

# The check runs to e-mail (BrowseEmailVouchers).
window BROWSEEMAILVOUCHERS$WINDOW "Email Pay Vouchers" at(0,0,360,200) font("Segoe UI",9) icon("PR.ICO") alrt(F1) help("html/PR_Email_Vouchers.htm")
  list at(8,8,344,164) use(?List) vscroll format("40R(2)|M~Journal~@n_10@220L(2)|M~Description~@s100@60R(2)|M~# of Payments~@n_5@")
  button "&Proceed" at(8,178,60,14) use(?Proceed) default
  button "&Help" at(252,178,46,14) use(?Help)
  button "Close" at(302,178,50,14) use(?Close)
end

# The paycheck PDFs of a posted run stored with the journal (AttachPaycheckPDFs): no controls.
window ATTACHPAYCHECKPDFS$WINDOW "Storing Check Images ..." at(0,0,180,30) font("Segoe UI",9) icon("PR.ICO")
end
)TPL")
