#pragma once
// PDFManagerClass: an existing PDF file read for the PDF tools: page count,
// joining pages of another manager, document information, passwords and
// permissions, outlines, watermarks, overlay and annotations, then written.
// Results: 0 success, -1 failure (reason in `lasterror`); nothing is shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/pdf_object_class.h"

namespace rt::pdf {
class Document;
struct Annotation;
}

namespace tq {

struct BookmarkRow;
struct WatermarkRow;

class PDFManagerClass : public PDFObjectClass {
 public:
  PDFManagerClass();
  ~PDFManagerClass() override;

  int INIT(std::string_view fileName = {}, bool unicodeTexts = false);
  int READDOCUMENT(std::string_view fileName = {}, std::string_view password = {});
  int PAGESNUMBER();
  int MERGE(PDFManagerClass& source, int position, int firstPage, int lastPage);
  int REMOVEPAGE(int page);

  int SETTITLE(std::string_view text = {}) { return setInfo("Title", text); }
  int SETSUBJECT(std::string_view text = {}) { return setInfo("Subject", text); }
  int SETAUTHOR(std::string_view text = {}) { return setInfo("Author", text); }
  int SETKEYWORDS(std::string_view text = {}) { return setInfo("Keywords", text); }
  int SETCREATOR(std::string_view text = {}) { return setInfo("Creator", text); }
  int OPTIMIZE(bool fonts, bool namedDestinations, bool streams);

  int ENABLESECURITY(int level, std::string_view userPassword = {}, std::string_view ownerPassword = {});
  int SETENCRYPTPARAMETERS(int permissions, int keyLength);
  int SETNEWPASSWORD(std::string_view ownerPassword, std::string_view userPassword, int permissions, int keyLength);

  int WRITEDOCUMENT(std::string_view fileName = {}, int show = -1, int flags1 = 2, int flags2 = 1);
  void CLOSE() override;
  void KILL() override { CLOSE(); }
  bool hasDocument() const override;

  int SETOUTLINES(const std::vector<BookmarkRow>& rows);
  int ADDWATERMARKASTEXT(std::string_view text, std::string_view font, double size, int colour, double angle,
                         int opacity, int placement, int page);
  int ADDPDFOVERLAY(std::string_view overlayFile, std::string_view password, int pattern, int alignment);
  int addAnnotation(const rt::pdf::Annotation& annotation);

 private:
  int setInfo(std::string_view key, std::string_view text);
  std::unique_ptr<rt::pdf::Document> doc_;
  int securityLevel_ = 0;
  std::string owner_, user_;
};

// PDFMergeClass: a list of PDF files joined in order.
class PDFMergeClass {
 public:
  bool doneinit = false;
  std::vector<std::string> fnq;
  std::string lasterror;  // why the last WRITEPDFFILE failed

  void INIT();
  // Appends an existing file; -1 before INIT or for a missing file.
  int ADDPDF(std::string_view fileName);
  // Joins the listed files into the output; -1 for an empty list, before INIT
  // or when a read or join fails (then nothing is written).
  int WRITEPDFFILE(std::string_view outputFile);
  // Empties the list, deleting the listed files when `deleteFiles` is set.
  void KILL(bool deleteFiles);
};

}  // namespace tq
