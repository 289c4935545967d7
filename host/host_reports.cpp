// The host's own report templates.
#include "platform/report/template.h"

// "Company Tables": every table of the open company with its row count. The page header repeats the
// company and the column headings on every page; 45 table lines fit a page.
CVN_REPORT_TEMPLATES(host, "host$reports", R"TPL(
report TABLES$REPORT paper(letter) at(500,1500,7500,9000) font("Arial",9) title("Company Tables")
  header at(500,500,7500,1000)
    text "Company Tables" at(0,0,5000,300) font("Arial",14,bold)
    string @s60 use(CompanyName) at(0,350,7500,200) font("Arial",10,bold)
    string use(DataPath) at(0,560,7500,200)
    text "Table" at(0,760,2000,200) font("Arial",9,bold)
    text "Name" at(2000,760,3000,200) font("Arial",9,bold)
    text "Rows" at(5500,760,2000,200) font("Arial",9,bold) right
    line at(0,970,7500,0) linewidth(10)
  footer at(500,10550,7500,250)
    text "Page" at(5500,0,900,200) right
    string pageno at(6450,0,300,200) right
    text "of ?PP?" at(6800,0,700,200)
  detail TABLE at(,,7500,200)
    string @s30 use(TableName) at(0,0,2000,200)
    string @s40 use(DisplayName) at(2000,0,3000,200)
    string use(Rows) at(5500,0,2000,200) right
  detail TOTALS at(,,7500,300)
    line at(0,40,7500,0) linewidth(10)
    string use(Totals) at(0,80,7500,200) font("Arial",9,bold)
end
)TPL")
