#pragma once
// The report of PRINTLOG: the title at the head of every A4 page and the text
// below it, wrapped to the page width and flowing over as many pages as it
// needs, rendered to a PDF from its page images.
#include <memory>
#include <string>

namespace tq {

class LogReport {
 public:
  LogReport(const std::string& title, const std::string& text);
  ~LogReport();
  LogReport(const LogReport&) = delete;
  LogReport& operator=(const LogReport&) = delete;

  // Lays the whole text once (one detail pass); false when a page image
  // could not be written.
  bool printDetail();
  // Finishes the last page and renders every page to `pdfFile`, written under
  // a work name and renamed when whole. False with `error` set when it cannot.
  bool generate(const std::string& pdfFile, const std::string& author, const std::string& documentTitle,
                std::string& error);
  // Deletes the page images.
  void close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tq
