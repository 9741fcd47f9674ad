#pragma once
// A report: paper, unit, default font and bands with controls at positions.
// Printing a band lays it onto the current page and starts a new page when it
// does not fit; every finished page becomes a page image named by a file in
// the image folder (held in memory up to a bound, see PageImage::hold) and
// listed in the report's page queue, in page order.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/report/page_image.h"
#include "runtime/report/units.h"

namespace rt::report {

enum class ControlKind { String, Text, Box, Line, Image, Check, Radio, PageNumber, Date };

// One control of a band; positions are in the report's unit, relative to the
// band's top left corner.
struct Control {
  std::string name;
  ControlKind kind = ControlKind::String;
  double x = 0, y = 0, w = 0, h = 0;
  std::string text;                        // static text, caption of a mark, or picture file
  std::function<std::string()> source;     // value printed instead of `text` when set
  std::optional<FontSpec> font;            // the report's font when not set
  Align align = Align::Left;
  bool hidden = false;
  double lineWidth = 10;                   // boxes and lines, thousandths of an inch
  std::uint32_t colour = 0;                // boxes and lines
  std::int64_t fill = -1;                  // boxes: fill colour, -1 none
  std::string value;                       // check box: "0" or blank unticked; radio: the group's value
  std::string option;                      // radio: this button's option value
  std::function<std::string()> valueSource;  // value read at print time when set
};

enum class BandKind { PageHeader, Detail, PageFooter, Form, GroupHeader, GroupFooter };

struct Band {
  Band() = default;
  explicit Band(BandKind bandKind) : kind(bandKind) {}

  BandKind kind = BandKind::Detail;
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;  // header, footer and form: position on the page
  std::vector<Control> controls;
  bool hidden = false;
  bool pageBefore = false;            // start a new page before the band
  bool pageAfter = false;             // end the page after the band
  int restartPageNumber = 0;          // with pageBefore: the number of the new page (0 = go on)

  Control& add(Control control);
  // The control of that name, or nullptr.
  Control* control(std::string_view controlName);
};

class Report {
 public:
  Report();
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Declaration.
  Unit unit = Unit::Thousandths;
  int paperCode = 9;                 // 0 none, 1 to 41 standard, 256 custom
  double paperWidth = 0;             // custom paper, in the report's unit, portrait
  double paperHeight = 0;
  bool landscape = false;
  FontSpec font;                     // default font of the controls
  double bodyX = 0, bodyY = 0;       // the detail area, in the report's unit
  double bodyW = 0, bodyH = 0;       // 0: the whole page below bodyY
  Band pageHeader{BandKind::PageHeader};
  Band pageFooter{BandKind::PageFooter};
  Band form{BandKind::Form};

  // Page size in thousandths of an inch, after orientation.
  double pageWidth() const;
  double pageHeight() const;

  // Running. open() starts a run whose page images go to `imageFolder`
  // (the system temporary folder when blank). print() lays a band; a hidden
  // band prints nothing. endPage() finishes the page in progress.
  void open(const std::string& imageFolder = {});
  bool print(Band& band);
  void endPage();
  // Discards the page queue and deletes its page images.
  void close();

  // Moves everything printed by `dx`, `dy` (report unit), e.g. form margins.
  void setOrigin(double dx, double dy);
  // Starts the detail area lower by `extra` (report unit) and shortens it by
  // as much, from the next page on and on the current page before its first band.
  void shiftBody(double extra);

  const std::vector<std::string>& pageQueue() const;
  int pageNumber() const;             // number of the page in progress or last finished
  bool pageOpen() const;
  // False once a page image could not be written.
  bool imagesWritten() const;

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

// The one-character symbol-font mark of a check box or radio button for its
// current value (168 / 254 for check boxes, 161 / 164 for radio buttons).
int markFor(const Control& control);

}  // namespace rt::report
