#pragma once
// Small PDFs and page images for the PDF tests.
#include <string>
#include <vector>

#include "runtime/pdf/page_composer.h"
#include "runtime/report/page_image.h"

namespace tqtest {

// A page image of the given size (thousandths of an inch) with one text.
inline rt::report::PageImage textPage(const std::string& text, double width = 595.276 * 1000 / 72, double height = 841.89 * 1000 / 72) {
  rt::report::PageImage page;
  page.width = width;
  page.height = height;
  page.items.push_back(rt::report::TextItem{1000, 1000, 5000, 300, text, {}, rt::report::Align::Left});
  return page;
}

// Writes page images named "<label> page <k>" into files; returns their names.
inline std::vector<std::string> pageImageFiles(const std::string& folder, const std::string& label, int pages,
                                               double width = 595.276 * 1000 / 72, double height = 841.89 * 1000 / 72) {
  std::vector<std::string> files;
  for (int k = 1; k <= pages; ++k) {
    std::string file = folder + "/" + label + std::to_string(k) + ".tqp";
    textPage(label + " page " + std::to_string(k), width, height).save(file);
    files.push_back(file);
  }
  return files;
}

// An A4 PDF of `pages` pages reading "<label> page <k>".
inline bool makePdf(const std::string& path, const std::string& label, int pages) {
  rt::pdf::PageComposer composer;
  for (int k = 1; k <= pages; ++k) {
    composer.addPage(595.276, 841.89);
    composer.place(textPage(label + " page " + std::to_string(k)), 0, 0, 595.276, 841.89);
  }
  return composer.write(path);
}

}  // namespace tqtest
