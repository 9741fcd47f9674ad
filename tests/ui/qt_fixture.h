#pragma once
// A test on the Qt backend (offscreen unless a display is chosen): the
// application made once, a settings folder of its own, and the threads a test
// left closed down before the backend goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "runtime/core/thread.h"
#include "runtime/ui/program.h"
#include "runtime/ui/backend.h"

class QtBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!qApp) {
      static int argc = 1;
      static char name[] = "ui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(settings.isValid());
    setenv("TESSALON_SETTINGS", settings.path().toLocal8Bit().constData(), 1);
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  void TearDown() override {
    for (int t : rt::runningThreads()) rt::post(t, rt::Event{rt::EVENT_CLOSEDOWN});
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
  }
  QTemporaryDir settings;
  std::shared_ptr<rt::ui::Backend> backend;
};
