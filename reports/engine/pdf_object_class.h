#pragma once
// PDFObjectClass: the common base of the PDF library wrappers (a document,
// the last result, the count of loaded images, a file name, opening a file
// through the shell). PDFToolboxClass builds a new PDF page by page from page
// images. Every operation answers 0 for success and -1 for failure and keeps
// the reason in `lasterrorcode` and `lasterror`; nothing is shown.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt::pdf {
class PageComposer;
}
namespace rt::report {
struct PageImage;
}

namespace tq {

class PDFObjectClass {
 public:
  PDFObjectClass() = default;
  virtual ~PDFObjectClass() = default;
  PDFObjectClass(const PDFObjectClass&) = delete;
  PDFObjectClass& operator=(const PDFObjectClass&) = delete;

  bool unicode = false;
  int lasterrorcode = 0;  // 0 success, -1 failure
  std::string lasterror;  // text of the last failure
  int imagecount = 0;
  std::string filename;
  bool wincompaty = true;  // image positions from the page's top edge
  int codepage = 0;

  virtual void KILL() { CLOSE(); }
  virtual void CLOSE();
  virtual bool hasDocument() const = 0;

  int GETLASTERROR() const { return lasterrorcode != 0 ? -1 : 0; }
  int GETIMAGECOUNT() const { return hasDocument() ? imagecount : -1; }
  // Opens the file (else `filename`) with its default program, or with
  // `program`; show -1 or below does nothing and succeeds.
  int VIEWDOCUMENT(int show, std::string_view fileName = {}, std::string_view program = {});

  // What opens a file: (file, program, show) -> a shell result, above 32
  // meaning success. Bound to the shell service by the program.
  using ShellOpen = std::function<int(const std::string& file, const std::string& program, int show)>;
  static void setShellOpen(ShellOpen open);

 protected:
  int succeed();
  int fail(std::string reason);
};

class PDFToolboxClass : public PDFObjectClass {
 public:
  PDFToolboxClass();
  ~PDFToolboxClass() override;

  bool pageinit = false;
  bool pageorientation = false;  // landscape
  double pagewidth = 0, pageheight = 0, pagelrmargin = 0, pagetbmargin = 0;  // points
  int lastpageid = 0;

  virtual int INIT(std::string_view fileName = {});
  void CLOSE() override;
  void KILL() override { CLOSE(); }
  bool hasDocument() const override;

  int SETTITLE(std::string_view text = {}) { return SETINFOFIELD(0, text); }
  int SETSUBJECT(std::string_view text = {}) { return SETINFOFIELD(1, text); }
  int SETAUTHOR(std::string_view text = {}) { return SETINFOFIELD(2, text); }
  int SETKEYWORDS(std::string_view text = {}) { return SETINFOFIELD(3, text); }
  int SETCREATOR(std::string_view text = {}) { return SETINFOFIELD(4, text); }
  int SETINFOFIELD(int index, std::string_view text);
  int SETCOMPRESSION(int use, int text, int ascii, int mono, int indexed, int jpegQuality, int colour);
  int SETVIEWERPREFS(int flags) { return needDocument(); }
  int SETPAGEMODE(int mode) { return needDocument(); }
  int SETPAGELAYOUT(int layout) { return needDocument(); }
  int SETSPECVERSION(int version, int compatibility) { return needDocument(); }
  int ENABLELINKANALYZER(int on) { return needDocument(); }
  int SETEMBEDFONTS(int allow, int force);
  int EMPTYNEVEREMBEDLIST() { return needDocument(); }
  int ADDEMBEDFONT(std::string_view fontName, int kind);

  int SETPAGEPARAMS(int landscape, double tbMargin, double lrMargin, double height, double width);
  int STARTPAGE(int landscape, double tbMargin, double lrMargin, double height, double width);
  int STARTPAGE();
  int ENDPAGE();
  // Loads a page image file: one image.
  int READIMAGEFILE(std::string_view fileName);
  int GETIMAGEPOINTER(int index) const;
  int ADDIMAGETOPAGE(int index, double height, double width, double y, double x);
  int WRITEDOCUMENT(std::string_view fileName = {}, int saveFlags = 0, int viewMode = -1);

  // Printable width and height of the page (page less twice the margins), -1
  // without page parameters.
  double GETPRINTWIDTH() const;
  double GETPRINTHEIGHT() const;

 private:
  int needDocument();
  std::unique_ptr<rt::pdf::PageComposer> doc_;
  std::vector<std::unique_ptr<rt::report::PageImage>> images_;
  bool pageStarted_ = false;
};

}  // namespace tq
