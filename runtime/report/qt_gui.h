#pragma once
// Private to runtime: makes sure a Qt GUI application object exists, so that
// fonts can be measured and PDFs drawn. When the program has none (tests,
// window-less programs) one is made on the off-screen platform.
namespace rt::detail {

void ensureGuiApplication();

}  // namespace rt::detail
