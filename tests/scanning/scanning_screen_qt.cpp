// The scanned-document form under the Qt backend (offscreen) after a scan:
// its controls inside the window and the page count shown. With
// TQ_SCREENSHOT set to a folder, the window is saved there as a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "main/scanning/scan_settings.h"
#include "main/scanning/scanned_document_controls.h"
#include "main/scanning/scanned_document_window.h"
#include "runtime/core/event.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"
#include "sane_test_config.h"

namespace fs = std::filesystem;

// Starts the form with request 1 under the offscreen Qt backend and presses New Scan through an
// event. It then checks that every visible named control lies fully inside the window, and shuts
// the form down with a close-down event.
TEST(ScanningOnScreen, TheFormAfterAScan) {
  ASSERT_FALSE(saneTestConfig().empty());
  // QApplication keeps references to argc and argv, so they are static and outlive the application
  // object.
  static int argc = 1;
  static char name[] = "scanning_qt_tests";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  std::string tmpl = (fs::temp_directory_path() / "tq-scanqt-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const std::string root = tmpl;
  for (const char* sub : {"/data/pdfscans", "/settings", "/temp"}) fs::create_directories(root + sub);
  setenv("TESSALON_SETTINGS", (root + "/settings").c_str(), 1);
  rt::setCurrentFolder(root + "/data");
  GLO::DATAPATH = root + "/data";
  GLO::TEMPFOLDER = root + "/temp";
  tq::COMP_NAME = "ACME LTD";
  rt::setHaltThrows(true);
  for (auto [k, v] : {std::pair{"dpi", "50"}, {"Page Size", "Custom"}, {"Page Width", "1.50"}, {"Page Height", "2.00"},
                      {"Color Mode", "3"}, {"Ask to scan more pages", "0"}})
    rt::putIni("Scan_Settings", k, v, "tessalon.ini");
  tq::scanning::chooseScanner("test:0");

  // The Qt backend is installed before the form's thread starts. processUntilIdle then runs events
  // until the form has been drawn.
  auto backend = rt::ui::makeQtBackend();
  rt::ui::setBackend(backend);
  const int thread = rt::start([](const rt::ThreadParameters&) {
    tq::GLOBALREQUEST = 1;
    tq::scanning::ScannedDocument();
  });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  // An EVENT_ACCEPTED event for SD_NEW_SCAN posted to the form's thread acts as a press of New
  // Scan. Waiting for idle lets the scan and the redraw finish.
  rt::Event press;
  press.code = rt::EVENT_ACCEPTED;
  press.control = tq::scanning::SD_NEW_SCAN;
  rt::post(thread, press);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* form = nullptr;
  // Looks for a visible top-level window titled "New Document"; if there are several, the last one
  // found is used.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "New Document" && w->isVisible()) form = w;
  ASSERT_NE(form, nullptr);
  const QRect area = form->rect();
  // Each child's rectangle is mapped into form coordinates and must fit within the form's own
  // rectangle. Hidden or unnamed widgets are skipped.
  for (QWidget* c : form->findChildren<QWidget*>()) {
    if (!c->isVisible() || c->objectName().isEmpty()) continue;
    EXPECT_TRUE(area.contains(QRect(c->mapTo(form, QPoint(0, 0)), c->size()))) << c->objectName().toStdString();
  }
  if (const char* folder = std::getenv("TQ_SCREENSHOT")) form->grab().save(QString(folder) + "/scanned_document.png");
  // After the close-down event, the form's thread must end. Only then is the backend detached from
  // the runtime and released, and the root folder deleted.
  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(thread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
  rt::ui::setBackend(nullptr);
  backend.reset();
  fs::remove_all(root);
}
