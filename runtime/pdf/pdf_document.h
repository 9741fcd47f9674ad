#pragma once
// An existing PDF file opened for the PDF tools: count, join and remove
// pages, document information, passwords and permissions, outlines,
// watermarks, overlays, links and annotations, then written to a file. Every
// operation returns false on failure and leaves the reason in lastError().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::pdf {

// Permission bits of a protected PDF (as the PDF format numbers them).
enum Permission : std::int32_t {
  PERMIT_PRINT = 4,
  PERMIT_MODIFY = 8,
  PERMIT_EXTRACT = 16,
  PERMIT_ANNOTATE = 32,
  PERMIT_FILL_FORMS = 256,
  PERMIT_ACCESSIBILITY = 512,
  PERMIT_ASSEMBLE = 1024,
  PERMIT_PRINT_HIGH = 2048,
};

// A rectangle in points, PDF style: from the page's bottom left corner.
struct Rect {
  double left = 0, bottom = 0, right = 0, top = 0;
};

struct OutlineItem {
  std::string title;
  int level = 1;      // depth is its absolute value; negative shows the entry closed
  int page = 1;       // target page, from 1
};

struct TextWatermark {
  std::string text;
  std::string font = "Helvetica";
  double size = 48;          // points
  std::uint32_t colour = 0xC0C0C0;  // Windows colour value 0x00BBGGRR
  double angle = 45;         // degrees, anticlockwise
  double opacity = 0.3;      // 0 to 1
  int page = 0;              // 0 every page, else that page (from 1)
};

struct Annotation {
  enum Kind { TextNote, UriLink, Line, Launch, GoTo } kind = TextNote;
  int page = 1;
  Rect rect;
  std::string title;         // text notes: author
  std::string contents;      // text notes and lines: the text; links: the URI; launch: the file
  int targetPage = 1;        // go-to actions
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
  std::uint32_t colour = 0x0000FF;
  double borderWidth = 0;
};

class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  // Opens a file; an encrypted one opens with its user or owner password.
  bool read(const std::string& path, std::string_view password = {});
  bool isOpen() const;
  bool isEncrypted() const;
  int pageCount() const;

  // Inserts pages first to last (from 1) of `source` before page `position`
  // of this document (position -1: after the last page).
  bool insertPages(const Document& source, int position, int first, int last);
  bool removePage(int page);
  // Sets a page's size in points, keeping its top left corner where it is.
  bool setPageSize(int page, double width, double height);
  // The same for the first pages, one (width, height) each, in one pass.
  bool setPageSizes(const std::vector<std::pair<double, double>>& sizes);

  // Document information: "Title", "Subject", "Author", "Keywords", "Creator".
  bool setInfo(std::string_view key, std::string_view value);
  std::string info(std::string_view key) const;

  // Protects the file written next: passwords, permission bits and key
  // length (40, 128 or 256 bits).
  bool protect(std::string_view ownerPassword, std::string_view userPassword, std::int32_t permissions,
               int keyLength);

  // Replaces the outlines (bookmarks); a deeper row becomes the previous
  // row's child.
  bool setOutlines(const std::vector<OutlineItem>& items);
  bool addWatermark(const TextWatermark& watermark);
  // Draws the pages of `overlay` over this document's pages: pattern 0 page
  // for page up to the shorter document, 1 the overlay's last page repeated on
  // the remaining pages, 2 the overlay started again from its first page.
  bool addOverlay(const Document& overlay, int pattern);
  bool addAnnotation(const Annotation& annotation);

  bool write(const std::string& path);

  const std::string& lastError() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt::pdf
