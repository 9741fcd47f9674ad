#pragma once
// Builds a new PDF page by page: each page has a size in points and carries
// page images placed on it. Each page is drawn as its images are placed (into
// a work file of the temporary folder), so nothing of a page is kept once the
// next one starts; write() finishes the document and puts it at its path.
#include <memory>
#include <string>

#include "runtime/report/page_image.h"

namespace rt::pdf {

struct DocumentInfo {
  std::string title, subject, author, keywords, creator;
};

class PageComposer {
 public:
  PageComposer();
  ~PageComposer();
  PageComposer(const PageComposer&) = delete;
  PageComposer& operator=(const PageComposer&) = delete;

  DocumentInfo info;

  // Adds a page of `width` by `height` points (as it is seen: a landscape page
  // is wider than high); the page images placed next go on it.
  void addPage(double width, double height);
  // Places a page image on the last page, scaled to the rectangle given in
  // points from the page's top left corner. False without a page.
  bool place(const rt::report::PageImage& image, double x, double y, double width, double height);
  int pageCount() const;

  // Finishes the document and writes it to `path`, once; false with `error`
  // set when it cannot.
  bool write(const std::string& path, std::string* error = nullptr);

 private:
  struct Pages;
  std::unique_ptr<Pages> pages_;
};

}  // namespace rt::pdf
