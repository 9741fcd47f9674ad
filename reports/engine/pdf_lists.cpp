/*
 * Keeps bookmark, watermark and annotation definitions, binds them to pages found later, then
 * hands the placed rows to a PDFManagerClass with an open document. Update methods take a 1-based
 * index into the definition list. Bookmarks are rebound in place or duplicated, while watermark
 * and annotation updates add copies to a separate output list. The watermark and annotation
 * writers try every row and return -1 if any one failed.
 */
#include "reports/engine/pdf_lists.h"

#include "reports/engine/pdf_manager_class.h"
#include "runtime/pdf/pdf_document.h"

namespace tq {

void PDFBookmarkClass::add(std::string_view title, int level, int page) {
  // Titles are cut to 511 characters.
  bookmarksq.push_back(BookmarkRow{std::string(title.substr(0, 511)), level, page});
}

int PDFBookmarkClass::UPDATEBOOKMARK(int index, int page, std::string_view title) {
  if (index < 1 || index > BMQRECORDS()) return -1;
  BookmarkRow row = bookmarksq[index - 1];
  row.page = page;
  if (!title.empty()) row.title = std::string(title.substr(0, 511));
  // A row with no page yet is bound in place. A row that already has a page stays, and a copy with
  // the new page is appended, so one definition can mark several pages: updating row 1 to page 3
  // and then to page 7 leaves rows for both pages. An empty title keeps the old one.
  if (bookmarksq[index - 1].page > 0)
    bookmarksq.push_back(row);
  else
    bookmarksq[index - 1] = row;
  return 0;
}

int PDFBookmarkClass::ADDBOOKMARKSTOPDF(PDFManagerClass& manager) const {
  std::vector<BookmarkRow> placed;
  for (const BookmarkRow& row : bookmarksq)
    if (row.page > 0) placed.push_back(row);
  return manager.SETOUTLINES(placed);
}

int PDFWatermarksClass::UPDATEWATERMARK(int index, int page) {
  if (index < 1 || index > GETRECCOUNT()) return -1;
  // Only page-bound definitions (placement 5) are copied. Others return 0 without change, because
  // they are applied directly when written.
  if (wmq[index - 1].placement != 5) return 0;
  WatermarkRow row = wmq[index - 1];
  row.page = page;
  outputq.push_back(row);
  return 0;
}

int PDFWatermarksClass::ADDWATERMARKSTOPDF(PDFManagerClass& manager) const {
  int rc = 0;
  auto apply = [&](const WatermarkRow& row) {
    if (row.kind != 0) {
      rc = -1;  // image watermarks are not offered
      return;
    }
    // Page -1 is resolved to the document's page count at the time of writing.
    int page = row.page == -1 ? manager.PAGESNUMBER() : row.page;
    if (manager.ADDWATERMARKASTEXT(row.text, row.font, row.size, row.colour, row.angle, row.opacity,
                                   row.placement, page) != 0)
      rc = -1;
  };
  for (const WatermarkRow& row : wmq)
    if (row.placement != 5) apply(row);
  for (const WatermarkRow& row : outputq) apply(row);
  return rc;
}

void PDFAnnotationsClass::INIT(int opacity, int colour, int flags, int dashArray, int dashCount, int borderType,
                               int borderWidth) {
  // Both lists are emptied, so rows stored before INIT are lost.
  pinfo = Defaults{opacity, colour, flags, dashArray, dashCount, borderType, borderWidth};
  annotq.clear();
  outputq.clear();
}

int PDFAnnotationsClass::store(AnnotationRow row) {
  if (row.page <= 0 && row.page != -1) return -1;
  // Every row takes the colour from the INIT defaults, replacing its own.
  row.colour = pinfo.colour;
  annotq.push_back(std::move(row));
  return 0;
}

int PDFAnnotationsClass::ADDTEXTANNOTATION(int page, double left, double bottom, double right, double top,
                                           std::string_view author, std::string_view text) {
  return store(AnnotationRow{6, page, left, bottom, right, top, std::string(author), std::string(text)});
}

int PDFAnnotationsClass::ADDLINK(int page, double left, double bottom, double right, double top,
                                 std::string_view uri) {
  return store(AnnotationRow{5, page, left, bottom, right, top, {}, std::string(uri)});
}

int PDFAnnotationsClass::ADDLINEANNOTATION(int page, double x1, double y1, double x2, double y2,
                                           std::string_view text) {
  return store(AnnotationRow{4, page, x1, y1, x2, y2, {}, std::string(text)});
}

int PDFAnnotationsClass::ADDLAUNCHACTION(int page, double left, double bottom, double right, double top,
                                         std::string_view file) {
  return store(AnnotationRow{3, page, left, bottom, right, top, {}, std::string(file)});
}

int PDFAnnotationsClass::ADDGOTOACTION(int page, double left, double bottom, double right, double top,
                                       int targetPage) {
  return store(AnnotationRow{2, page, left, bottom, right, top, {}, {}, targetPage});
}

int PDFAnnotationsClass::UPDATEANNOTATION(int index, int page, double x, double y) {
  if (index < 1 || index > GETANNOTQRECORDS()) return -1;
  AnnotationRow row = annotq[index - 1];
  row.page = page;
  if (page > 0) {
    // The rectangle keeps its size and moves to the found position.
    double w = row.right - row.left, h = row.top - row.bottom;
    row.left = x;
    row.bottom = y;
    row.right = x + w;
    row.top = y + h;
  }
  outputq.push_back(row);
  return 0;
}

int PDFAnnotationsClass::ADDANNOTATIONSTOPDF(PDFManagerClass& manager) const {
  int rc = 0;
  // Once any row has been updated, only the output list is written, and definitions never updated
  // are left out.
  const auto& rows = outputq.empty() ? annotq : outputq;
  for (const AnnotationRow& row : rows) {
    rt::pdf::Annotation a;
    a.page = row.page;
    a.rect = {row.left, row.bottom, row.right, row.top};
    a.title = row.title;
    a.contents = row.text;
    a.colour = static_cast<std::uint32_t>(row.colour);
    a.borderWidth = pinfo.borderWidth;
    switch (row.type) {
      case 6: a.kind = rt::pdf::Annotation::TextNote; break;
      case 5: a.kind = rt::pdf::Annotation::UriLink; break;
      case 4:
        a.kind = rt::pdf::Annotation::Line;
        a.x1 = row.left, a.y1 = row.bottom, a.x2 = row.right, a.y2 = row.top;
        // Line end points may run in any direction, so the rectangle is their bounding box.
        a.rect = {std::min(row.left, row.right), std::min(row.bottom, row.top), std::max(row.left, row.right),
                  std::max(row.bottom, row.top)};
        break;
      case 3: a.kind = rt::pdf::Annotation::Launch; break;
      case 2:
        a.kind = rt::pdf::Annotation::GoTo;
        a.targetPage = row.targetPage;
        break;
      // Type 1 and any unknown type mark the result failed, and `continue` skips to the next row
      // without adding the annotation.
      default: rc = -1; continue;  // 3D annotations are not offered
    }
    if (manager.addAnnotation(a) != 0) rc = -1;
  }
  return rc;
}

}  // namespace tq
