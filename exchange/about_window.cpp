// The About and splash windows of the data exchange program.
#include "exchange/about_window.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/contacts.h"
#include "exchange/data_exchange_window.h"
#include "runtime/core/event.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

namespace {

// Runs a window that closes at its first timer tick or when a button is pressed.
void runUntilTick(rt::ui::Window& w) {
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_TIMER || e.code == rt::EVENT_ACCEPTED) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

}  // namespace

void AboutDataExchange() {
  using namespace rt::ui;
  std::string product;
  // A data folder without its contacts file shows a blank name.
  bool opened = CONTACTS.USED == 0;
  if (!opened || CONTACTS.open(rt::AccessMode::ReadOnlyShared) == 0) {
    CONTACTS.clear();
    if (CONTACTS.set() == 0 && CONTACTS.next() == 0) product = CON.PRODUCTNAME_EXCHANGE.clip();
    CONTACTS.clear();
    if (opened) CONTACTS.close();
  }
  Window w("About Data Exchange Module", "AboutDataExchange");
  w.at({0, 0, 220, 90}).flags(WF_SYSTEM_MENU | WF_CENTRED).timer(800);
  w.add(Kind::String, AB_PRODUCT, product, {8, 6, 204, 10});
  w.add(Kind::Line, AB_LINE, "", {8, 20, 204, 1});
  w.add(Kind::Prompt, AB_BUILD_PROMPT, "Program Build:", {8, 28, 60, 10});
  w.add(Kind::String, AB_BUILD, kVersion, {70, 28, 100, 10});
  w.add(Kind::Prompt, AB_TEMP_PROMPT, "Temp Folder:", {8, 42, 60, 10});
  w.add(Kind::String, AB_TEMP, GLO::TEMPFOLDER.clip(), {70, 42, 142, 10});
  w.add(Kind::Button, AB_CLOSE, "Close", {162, 68, 50, 14});
  runUntilTick(w);
}

void DataExchangeSplash() {
  using namespace rt::ui;
  Window w("Data Exchange Module", "DataExchangeSplash");
  w.at({0, 0, 200, 120}).flags(WF_NO_TITLE | WF_CENTRED).timer(200);
  w.add(Kind::Image, SPLASH_IMAGE, rt::joinPath(rt::programFolder(), "splash.gif"), {0, 0, 200, 120});
  runUntilTick(w);
}

}  // namespace tq::exchange
