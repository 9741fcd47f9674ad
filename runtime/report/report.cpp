/*
 * Turns printed bands into page images for one report run. open() sets up a Run with the image
 * folder, a file stem and an empty page queue; print(), setOrigin() and shiftBody() call it when
 * no run exists. print() measures a band with BandPainter, starts a page when none is open, ends
 * it and starts another when the band does not fit, then paints the band and moves the cursor
 * down. endPage() paints the footer and hands the page to PageImage::hold under a numbered file
 * name, and close() releases every queued page.
 */
#include "runtime/report/report.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "runtime/core/guid.h"
#include "runtime/report/fonts.h"
#include "runtime/report/paper.h"

namespace rt::report {

// The returned reference lasts only until the next add, which may reallocate the vector.
Control& Band::add(Control control) {
  controls.push_back(std::move(control));
  return controls.back();
}

Control* Band::control(std::string_view controlName) {
  for (Control& c : controls)
    if (c.name == controlName) return &c;
  return nullptr;
}

int markFor(const Control& control) {
  std::string value = control.valueSource ? control.valueSource() : control.value;
  if (control.kind == ControlKind::Radio)
    return value == control.option ? MARK_FILLED_CIRCLE : MARK_EMPTY_CIRCLE;
  // A check box is empty when its value is empty, only spaces or exactly "0"; "1" or " 0" ticks
  // it. A radio button is filled only when the value matches its option exactly.
  bool blank = value.find_first_not_of(' ') == std::string::npos;
  return blank || value == "0" ? MARK_EMPTY_BOX : MARK_TICKED_BOX;
}

namespace {

std::string today() {
  // Flooring system_clock to whole days gives the UTC calendar day; the text is
  // day/month/four-digit year, so day 5 of month 3 starts "05/03/".
  auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  std::chrono::year_month_day ymd{days};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(ymd.day()),
                static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
  return buf;
}

// Decodes UTF-8 to code points (bytes that are no valid UTF-8 count as Latin-1).
std::vector<int> codePoints(std::string_view text) {
  // Only two-byte sequences are decoded: bytes C3 A9 give ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) =
  // 192 + 41 = 233. Longer sequences come out one code point per byte.
  std::vector<int> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xC0 && c < 0xE0 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      out.push_back(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
      i += 2;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

}  // namespace

// State of one run from open() to close(); page is empty between endPage() and the next print().
struct Report::Run {
  std::string folder;
  std::string stem;
  std::vector<std::string> queue;
  std::optional<PageImage> page;
  int pageNo = 0;
  int nextPageNo = 0;         // set by a page-number restart
  double cursor = 0;          // next band's top, thousandths of an inch
  int bandsOnPage = 0;
  size_t itemsOnPage = 0;     // of the last page finished, room for as many on the next
  double originX = 0, originY = 0;
  double bodyShift = 0;
  bool written = true;
};

Report::Report() = default;
Report::~Report() { close(); }

double Report::pageWidth() const {
  // Falls back to A4 portrait when the code is neither a usable custom size (256 with both sides
  // positive) nor in the table, e.g. code 0. Table sizes are points, so A4's 595.276 × 1000 / 72
  // gives about 8268.
  double w = 8268, h = 11693;
  if (paperCode == PAPER_CUSTOM && paperWidth > 0 && paperHeight > 0) {
    w = toThousandths(paperWidth, unit);
    h = toThousandths(paperHeight, unit);
  } else if (auto size = paperSize(paperCode)) {
    w = size->width * 1000.0 / 72.0;
    h = size->height * 1000.0 / 72.0;
  }
  return landscape ? h : w;
}

double Report::pageHeight() const {
  double w = 8268, h = 11693;
  if (paperCode == PAPER_CUSTOM && paperWidth > 0 && paperHeight > 0) {
    w = toThousandths(paperWidth, unit);
    h = toThousandths(paperHeight, unit);
  } else if (auto size = paperSize(paperCode)) {
    w = size->width * 1000.0 / 72.0;
    h = size->height * 1000.0 / 72.0;
  }
  return landscape ? w : h;
}

void Report::open(const std::string& imageFolder) {
  close();
  run_ = std::make_unique<Run>();
  run_->folder = imageFolder.empty() ? std::filesystem::temp_directory_path().string() : imageFolder;
  std::string guid = createGuid();
  // The stem is "tqpage" plus characters 1 to 8 and 10 to 13 of a new GUID's text.
  run_->stem = "tqpage" + guid.substr(1, 8) + guid.substr(10, 4);
}

void Report::close() {
  if (!run_) return;
  // Releasing drops each held copy and its file; a page still in progress was never queued and is
  // simply dropped.
  for (const std::string& file : run_->queue) PageImage::release(file);
  run_.reset();
}

void Report::setOrigin(double dx, double dy) {
  if (!run_) open();
  run_->originX = toThousandths(dx, unit);
  run_->originY = toThousandths(dy, unit);
}

void Report::shiftBody(double extra) {
  if (!run_) open();
  double t = toThousandths(extra, unit);
  // Only a page with no bands yet moves its cursor, and only by the change from the previous
  // shift: shifting 200 then 300 moves it 200, then 100. print() computes the bottom without
  // bodyShift, so the area shortens by as much.
  if (run_->page && run_->bandsOnPage == 0) run_->cursor += t - run_->bodyShift;
  run_->bodyShift = t;
}

const std::vector<std::string>& Report::pageQueue() const {
  static const std::vector<std::string> none;
  return run_ ? run_->queue : none;
}

int Report::pageNumber() const { return run_ ? run_->pageNo : 0; }
bool Report::pageOpen() const { return run_ && run_->page.has_value(); }
bool Report::imagesWritten() const { return !run_ || run_->written; }

namespace {

// Lays one band onto a page at (left, top), both thousandths of an inch.
class BandPainter {
 public:
  BandPainter(const Report& report, PageImage& page, int pageNo)
      : report_(report), page_(page), pageNo_(pageNo) {}

  // The band's height once its text boxes have grown, thousandths of an inch:
  // it holds every control where it is painted, so that a control moved down
  // by a growing box above it never runs into the next band.
  double height(const Band& band) const {
    // Starts from the declared height; only growing or shifted controls extend it. In thousandths:
    // a band 500 high with a text box at y 300, 100 high, needing 250, grows by 150, giving
    // max(500, 400 + 150) = 550; a control at y 450, 50 high, below it shifts 150 and gives 650.
    double h = toThousandths(band.h, report_.unit);
    const std::vector<double> growth = growths(band);
    for (size_t i = 0; i < band.controls.size(); ++i) {
      const Control& c = band.controls[i];
      if (c.hidden) continue;
      const double shift = shiftOf(band, growth, i);
      if (growth[i] > 0 || shift > 0) h = std::max(h, toThousandths(c.y + c.h, report_.unit) + shift + growth[i]);
    }
    return h;
  }

  void paint(const Band& band, double left, double top) {
    const std::vector<double> growth = growths(band);
    for (size_t i = 0; i < band.controls.size(); ++i) {
      const Control& c = band.controls[i];
      if (c.hidden) continue;
      paintControl(c, left + toThousandths(c.x, report_.unit),
                   top + toThousandths(c.y, report_.unit) + shiftOf(band, growth, i), growth[i]);
    }
  }

 private:
  double u(double v) const { return toThousandths(v, report_.unit); }
  const FontSpec& fontOf(const Control& c) const { return c.font ? *c.font : report_.font; }

  std::string textOf(const Control& c) const {
    switch (c.kind) {
      case ControlKind::PageNumber: return std::to_string(pageNo_);
      case ControlKind::Date: return c.source ? c.source() : today();
      default: return c.source ? c.source() : c.text;
    }
  }

  // Each text box is wrapped once to learn how far it grows.
  std::vector<double> growths(const Band& band) const {
    std::vector<double> growth;
    growth.reserve(band.controls.size());
    for (const Control& g : band.controls) growth.push_back(growthOf(g));
    return growth;
  }

  // Controls below a growing text box move down with it.
  double shiftOf(const Band& band, const std::vector<double>& growth, size_t i) const {
    const Control& c = band.controls[i];
    double shift = 0;
    for (size_t j = 0; j < band.controls.size(); ++j) {
      const Control& g = band.controls[j];
      // A control counts as below a growing box when the box's declared bottom is at or above the
      // control's top, both before any shift; shifts from several boxes add up.
      if (j != i && growth[j] > 0 && g.y + g.h <= c.y) shift += growth[j];
    }
    return shift;
  }

  double growthOf(const Control& c) const {
    if (c.kind != ControlKind::Text || c.hidden) return 0;
    const FontSpec& f = fontOf(c);
    // The wrapped line count times the font's line height, less the declared height, and never
    // below zero.
    double needed = wrapText(f, textOf(c), u(c.w)).size() * lineHeight(f);
    return std::max(0.0, needed - u(c.h));
  }

  void paintControl(const Control& c, double x, double y, double growth) {
    const FontSpec& f = fontOf(c);
    switch (c.kind) {
      case ControlKind::String:
      case ControlKind::PageNumber:
      case ControlKind::Date: {
        std::string text = textOf(c);
        if (isSymbolFace(f.face)) {
          paintMarks(text, f, x, y);
        } else {
          page_.items.push_back(TextItem{x, y, u(c.w), u(c.h), std::move(text), f, c.align});
        }
        break;
      }
      case ControlKind::Text: {
        std::string joined;
        // Lines are joined with '\n', the TextItem line separator.
        for (const std::string& line : wrapText(f, textOf(c), u(c.w))) {
          if (!joined.empty()) joined += '\n';
          joined += line;
        }
        page_.items.push_back(TextItem{x, y, u(c.w), u(c.h) + growth, std::move(joined), f, c.align});
        break;
      }
      case ControlKind::Box:
        page_.items.push_back(BoxItem{x, y, u(c.w), u(c.h), c.lineWidth, c.colour, c.fill});
        break;
      case ControlKind::Line:
        page_.items.push_back(LineItem{x, y, x + u(c.w), y + u(c.h), c.lineWidth, c.colour});
        break;
      case ControlKind::Image:
        page_.items.push_back(ImageItem{x, y, u(c.w), u(c.h), c.source ? c.source() : c.text});
        break;
      case ControlKind::Check:
      case ControlKind::Radio: {
        // The mark 10 right and 10 down of the control, its caption after the
        // mark's width plus 150, both thousandths of an inch.
        page_.items.push_back(MarkItem{x + 10, y + 10, f.size, markFor(c), 0});
        double captionX = x + markWidth(f.size) + 150;
        // The caption takes the rest of the control's width, clipped at zero when the mark and gap
        // are wider.
        page_.items.push_back(TextItem{captionX, y, std::max(0.0, x + u(c.w) - captionX), u(c.h),
                                       c.source ? c.source() : c.text, f, Align::Left});
        break;
      }
    }
  }

  void paintMarks(std::string_view text, const FontSpec& f, double x, double y) {
    for (int code : codePoints(text)) {
      // Each character, spaces included, advances one mark width; a space leaves only the gap.
      if (code != ' ') page_.items.push_back(MarkItem{x, y, f.size, code, f.colour});
      x += markWidth(f.size);
    }
  }

  const Report& report_;
  PageImage& page_;
  int pageNo_;
};

}  // namespace

bool Report::print(Band& band) {
  if (!run_) open();
  if (band.hidden) return true;
  Run& r = *run_;

  auto startPage = [&] {
    r.page.emplace();
    r.page->items.reserve(r.itemsOnPage);
    r.page->width = pageWidth();
    r.page->height = pageHeight();
    // A restart number set by a pageBefore band is used once, then cleared.
    r.pageNo = r.nextPageNo > 0 ? r.nextPageNo : r.pageNo + 1;
    r.nextPageNo = 0;
    r.bandsOnPage = 0;
    BandPainter painter(*this, *r.page, r.pageNo);
    // The form, then the page header, each at its own position from the origin.
    if (!form.hidden) painter.paint(form, r.originX + toThousandths(form.x, unit), r.originY + toThousandths(form.y, unit));
    if (!pageHeader.hidden)
      painter.paint(pageHeader, r.originX + toThousandths(pageHeader.x, unit),
                    r.originY + toThousandths(pageHeader.y, unit));
    r.cursor = toThousandths(bodyY, unit) + r.bodyShift;
  };

  // Only a page holding bands is ended, so a pageBefore band on a fresh page leaves no blank page;
  // the restart number is set afterwards so that it goes to the page started next.
  if (band.pageBefore && r.page && r.bandsOnPage > 0) endPage();
  if (band.pageBefore && band.restartPageNumber > 0) r.nextPageNo = band.restartPageNumber;
  if (!r.page) startPage();

  double bottom = bodyH > 0 ? toThousandths(bodyY + bodyH, unit) : pageHeight();
  BandPainter painter(*this, *r.page, r.pageNo);
  double h = painter.height(band);
  // A band that does not fit moves on only when the page already has bands; on an empty page it is
  // painted anyway and may run past the bottom.
  if (r.cursor + h > bottom && r.bandsOnPage > 0) {
    endPage();
    startPage();
  }
  // A new painter carries the number of the page that may just have started.
  BandPainter onPage(*this, *r.page, r.pageNo);
  onPage.paint(band, r.originX + toThousandths(bodyX + band.x, unit), r.originY + r.cursor);
  r.cursor += h;
  ++r.bandsOnPage;
  if (band.pageAfter) endPage();
  return r.written;
}

void Report::endPage() {
  if (!run_ || !run_->page) return;
  Run& r = *run_;
  BandPainter painter(*this, *r.page, r.pageNo);
  if (!pageFooter.hidden)
    painter.paint(pageFooter, r.originX + toThousandths(pageFooter.x, unit),
                  r.originY + toThousandths(pageFooter.y, unit));
  char name[32];
  // Named by queue position in five digits: the third page held becomes stem-00003.tqp. A page
  // that cannot be held is not queued, so the next page reuses its name.
  std::snprintf(name, sizeof name, "-%05zu.tqp", r.queue.size() + 1);
  std::string file = (std::filesystem::path(r.folder) / (r.stem + name)).string();
  // Recorded for the next page's reserve whether or not holding succeeds.
  r.itemsOnPage = r.page->items.size();
  if (r.page->hold(file)) {
    r.queue.push_back(file);
  } else {
    r.written = false;
  }
  r.page.reset();
}

}  // namespace rt::report
