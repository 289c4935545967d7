#include "platform/suite/data_message.h"

#include "platform/ui/events.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

std::atomic<std::uint8_t> CLOSEDATAMESSAGE{1};

CVN_WINDOW_TEMPLATES(suite_data_message, "platform$datamessage", R"TPL(
# The note shown while a report gathers its data (DISPLAYDATAMESSAGE).
window DATAMESSAGE$WINDOW "Please Wait" at(0,0,160,40) font("Segoe UI",9) centre timer(10)
  string "Gathering data, please wait..." at(8,14,144,12) use(?Text)
end
)TPL")

void DISPLAYDATAMESSAGE() {
  auto w = ui::loadWindow(suite_data_message_templates(), "DATAMESSAGE$WINDOW");
  w->procedure = "DISPLAYDATAMESSAGE";
  w->open();
  while (w->accept()) {
    if (CLOSEDATAMESSAGE.load()) w->close();
  }
}
