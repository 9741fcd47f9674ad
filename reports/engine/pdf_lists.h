#pragma once
// The lists the PDF writer applies to its output: bookmarks, watermarks and
// annotations, each definition bound to a page once a marker on a page image
// has been found, or given its page directly.
#include <string>
#include <string_view>
#include <vector>

namespace tq {

class PDFManagerClass;

struct BookmarkRow {
  std::string title;
  int level = 1;   // depth is its absolute value; negative shows the entry closed
  int page = 0;    // target page, 0 = not yet found
};

class PDFBookmarkClass {
 public:
  std::vector<BookmarkRow> bookmarksq;

  void add(std::string_view title, int level, int page = 0);
  // Sets row `index` (from 1) to the page and title; a row that already has a
  // page is copied as a new row with the new page. -1 for an index outside.
  int UPDATEBOOKMARK(int index, int page, std::string_view title = {});
  int BMQRECORDS() const { return static_cast<int>(bookmarksq.size()); }
  int ADDBOOKMARKSTOPDF(PDFManagerClass& manager) const;
};

struct WatermarkRow {
  int kind = 0;                 // 0 text, 1 image
  int placement = 0;            // 5: one given page
  int page = 0;                 // -1 the last page
  std::string font = "Helvetica";
  double size = 48;
  int colour = 0xC0C0C0;
  double angle = 45;
  int opacity = 30;             // percent
  std::string text;             // the text, or the image file
};

class PDFWatermarksClass {
 public:
  std::vector<WatermarkRow> wmq;
  std::vector<WatermarkRow> outputq;

  void add(WatermarkRow row) { wmq.push_back(std::move(row)); }
  // A page-bound definition is copied to the output list with that page.
  int UPDATEWATERMARK(int index, int page);
  int GETRECCOUNT() const { return static_cast<int>(wmq.size()); }
  // Applies every definition not bound to a page and every bound copy.
  int ADDWATERMARKSTOPDF(PDFManagerClass& manager) const;
};

struct AnnotationRow {
  int type = 6;  // 6 text note, 5 link, 4 line, 3 launch action, 2 go-to action, 1 3D
  int page = -1; // -1 the last page
  double left = 0, bottom = 0, right = 0, top = 0;  // points from the bottom left corner
  std::string title, text;     // note author and text; link address; launched file
  int targetPage = 1;          // go-to action
  int colour = 0xFF0000;
};

class PDFAnnotationsClass {
 public:
  struct Defaults {
    int opacity = 100, colour = 0xFF0000, flags = 0, dashArray = 0, dashCount = 0, borderType = 0, borderWidth = 0;
  } pinfo;
  std::vector<AnnotationRow> annotq;
  std::vector<AnnotationRow> outputq;

  void INIT(int opacity, int colour, int flags, int dashArray, int dashCount, int borderType, int borderWidth);
  // Each stores one row; a page that is neither above 0 nor -1 is refused (-1).
  virtual ~PDFAnnotationsClass() = default;
  virtual int ADDTEXTANNOTATION(int page, double left, double bottom, double right, double top,
                                std::string_view author, std::string_view text);
  virtual int ADDLINK(int page, double left, double bottom, double right, double top, std::string_view uri);
  virtual int ADDLINEANNOTATION(int page, double x1, double y1, double x2, double y2, std::string_view text);
  virtual int ADDLAUNCHACTION(int page, double left, double bottom, double right, double top,
                              std::string_view file);
  virtual int ADDGOTOACTION(int page, double left, double bottom, double right, double top, int targetPage);
  // Copies row `index` (from 1) to the output list with the page and, when
  // above 0, the position.
  int UPDATEANNOTATION(int index, int page, double x, double y);
  int GETANNOTQRECORDS() const { return static_cast<int>(annotq.size()); }
  int ADDANNOTATIONSTOPDF(PDFManagerClass& manager) const;

 private:
  int store(AnnotationRow row);
};

}  // namespace tq
