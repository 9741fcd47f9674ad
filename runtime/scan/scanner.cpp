/*
 * Scans pages through SANE and saves them as one PDF. Every SANE call runs under one process-wide
 * mutex, and SANE is started once, on first use. acquireToPdf opens a device (the first one listed
 * when none is named) and wraps it in a Session that sets options by name and closes the device on
 * every return. applyRequest maps the Request's mode, resolution, region and source onto those
 * options, readPage turns each pass into a QImage, and writePdf joins the images into a PDF that
 * replaces the target only once complete. Failures return a Result and, when error is given, a
 * text.
 */
#include "runtime/scan/scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QImage>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "runtime/pdf/image_pages.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/report/qt_gui.h"

namespace rt::scan {

namespace fs = std::filesystem;

namespace {

std::mutex& saneLock() {
  static std::mutex m;
  return m;
}

// SANE is started once for the process, on first use.
bool ensureSane(std::string* error) {
  // Read and set only by callers that hold saneLock.
  static bool started = false;
  if (started) return true;
  SANE_Int version = 0;
  SANE_Status s = sane_init(&version, nullptr);
  if (s != SANE_STATUS_GOOD) {
    if (error) *error = sane_strstatus(s);
    return false;
  }
  started = true;
  return true;
}

std::string lowerText(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// An open device, closed on every way out.
class Session {
 public:
  explicit Session(SANE_Handle h) : h_(h) {}
  // Cancelling first ends any pass still running before the device is closed.
  ~Session() {
    if (h_) {
      sane_cancel(h_);
      sane_close(h_);
    }
  }
  SANE_Handle handle() const { return h_; }

  int find(const char* name) const {
    // In SANE, option 0 holds the option count, so the search starts at 1 and stops at the first
    // null descriptor. An option that is inactive or cannot be set counts as missing.
    for (SANE_Int i = 1;; ++i) {
      const SANE_Option_Descriptor* d = sane_get_option_descriptor(h_, i);
      if (!d) return -1;
      if (d->name && std::strcmp(d->name, name) == 0 && SANE_OPTION_IS_ACTIVE(d->cap) &&
          SANE_OPTION_IS_SETTABLE(d->cap))
        return i;
    }
  }

  // A number option in its own unit (whole or fixed), kept within its range.
  bool setNumber(const char* name, double value) {
    int i = find(name);
    if (i < 0) return false;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(h_, i);
    if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
      const SANE_Range* r = d->constraint.range;
      double lo = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(r->min) : r->min;
      double hi = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(r->max) : r->max;
      // Out-of-range values are pulled to the nearest bound: with a range of 50 to 1200 dpi, a
      // request for 2400 sets 1200.
      value = std::clamp(value, lo, hi);
    } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
      // The listed value nearest the one wanted.
      const SANE_Word* list = d->constraint.word_list;
      double best = 0, bestGap = -1;
      // The list's first word is its count. With {3, 150, 300, 600}, a request for 400 picks 300
      // (a gap of 100 against 200); on a tie the earlier entry is kept.
      for (SANE_Word k = 1; k <= list[0]; ++k) {
        double v = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(list[k]) : list[k];
        if (bestGap < 0 || std::abs(v - value) < bestGap) best = v, bestGap = std::abs(v - value);
      }
      value = best;
    }
    // Whole-number options are rounded: 299.6 becomes 300.
    SANE_Word w = d->type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(value + 0.5);
    return sane_control_option(h_, i, SANE_ACTION_SET_VALUE, &w, nullptr) == SANE_STATUS_GOOD;
  }

  // The value of a text option; blank without it.
  std::string choice(const char* name) const {
    int i = find(name);
    if (i < 0) return {};
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(h_, i);
    if (d->type != SANE_TYPE_STRING) return {};
    // d->size includes the terminating zero; the extra zero byte makes sure the text ends even if
    // the device fills the buffer.
    std::vector<char> buf(size_t(d->size) + 1, 0);
    if (sane_control_option(h_, i, SANE_ACTION_GET_VALUE, buf.data(), nullptr) != SANE_STATUS_GOOD) return {};
    return buf.data();
  }

  bool setBool(const char* name, bool on) {
    int i = find(name);
    if (i < 0) return false;
    SANE_Bool b = on ? SANE_TRUE : SANE_FALSE;
    return sane_control_option(h_, i, SANE_ACTION_SET_VALUE, &b, nullptr) == SANE_STATUS_GOOD;
  }

  // A text option set to the first listed value that contains one of `wanted`
  // (case ignored), tried in order.
  bool setChoice(const char* name, std::initializer_list<const char*> wanted, std::initializer_list<const char*> avoid = {}) {
    int i = find(name);
    if (i < 0) return false;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(h_, i);
    if (d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return false;
    // The order of wanted comes before the order of the device's list. Matching is by substring,
    // so "adf" also matches a name such as "ADF Front", and avoid rules out any entry containing
    // "duplex".
    for (const char* w : wanted) {
      for (const SANE_String_Const* v = d->constraint.string_list; *v; ++v) {
        std::string value = lowerText(*v);
        if (value.find(lowerText(w)) == std::string::npos) continue;
        bool skip = false;
        for (const char* a : avoid) skip = skip || value.find(lowerText(a)) != std::string::npos;
        if (skip) continue;
        // The buffer is at least the option's declared size, zero-filled after the chosen text.
        std::vector<char> buf(std::max<size_t>(d->size, std::strlen(*v) + 1), 0);
        std::memcpy(buf.data(), *v, std::strlen(*v));
        return sane_control_option(h_, i, SANE_ACTION_SET_VALUE, buf.data(), nullptr) == SANE_STATUS_GOOD;
      }
    }
    return false;
  }

 private:
  SANE_Handle h_;
};

bool applyRequest(Session& s, const Request& r, std::string& error) {
  switch (r.mode) {
    // The result of setChoice is ignored, so a device without a matching mode keeps its current
    // mode.
    case Mode::BlackAndWhite: s.setChoice(SANE_NAME_SCAN_MODE, {SANE_VALUE_SCAN_MODE_LINEART, "binary", "black"}); break;
    case Mode::Grey: s.setChoice(SANE_NAME_SCAN_MODE, {SANE_VALUE_SCAN_MODE_GRAY, "grey"}); break;
    case Mode::Colour: s.setChoice(SANE_NAME_SCAN_MODE, {SANE_VALUE_SCAN_MODE_COLOR, "colour"}); break;
  }
  s.setNumber(SANE_NAME_SCAN_RESOLUTION, r.dpi);
  // Maps a threshold of 0 to 255 onto a percentage: 128 gives about 50.2. A threshold of 0 leaves
  // the device's own setting.
  if (r.mode == Mode::BlackAndWhite && r.threshold > 0) s.setNumber(SANE_NAME_THRESHOLD, r.threshold * 100.0 / 255.0);
  if (r.region) {
    s.setNumber(SANE_NAME_SCAN_TL_X, 0);
    s.setNumber(SANE_NAME_SCAN_TL_Y, 0);
    // The scan region is given in millimetres: 8.5 inches gives 215.9.
    s.setNumber(SANE_NAME_SCAN_BR_X, r.widthInches * 25.4);
    s.setNumber(SANE_NAME_SCAN_BR_Y, r.heightInches * 25.4);
  }
  switch (r.source) {
    case Source::Flatbed: s.setChoice(SANE_NAME_SCAN_SOURCE, {"flatbed"}); break;
    case Source::Feeder:
      // Duplex entries are avoided so that a plain feeder is chosen, and the duplex switch is then
      // turned off.
      if (!s.setChoice(SANE_NAME_SCAN_SOURCE, {"adf", "feeder"}, {"duplex"})) {
        error = "This scanner has no sheet feeder.";
        return false;
      }
      s.setBool("duplex", false);
      break;
    case Source::Auto:
    case Source::AutoDuplex:
      // Prefers the feeder and falls back to the flatbed; the duplex switch follows the request.
      if (!s.setChoice(SANE_NAME_SCAN_SOURCE, {"adf", "feeder"}, {"duplex"})) s.setChoice(SANE_NAME_SCAN_SOURCE, {"flatbed"});
      s.setBool("duplex", r.source == Source::AutoDuplex);
      break;
    case Source::FeederDuplex:
      // First tries a source entry containing "duplex", then a duplex switch. If either works, the
      // source is set again to the first feeder-like entry and the switch is turned on.
      if (!s.setChoice(SANE_NAME_SCAN_SOURCE, {"duplex"}) && !s.setBool("duplex", true)) {
        // A feeder without a duplex choice of its own still takes the pages.
        if (!s.setChoice(SANE_NAME_SCAN_SOURCE, {"adf", "feeder"})) {
          error = "This scanner has no sheet feeder.";
          return false;
        }
      } else {
        s.setChoice(SANE_NAME_SCAN_SOURCE, {"adf", "feeder"});
        s.setBool("duplex", true);
      }
      break;
  }
  return true;
}

// One page as an image; the status of the read.
SANE_Status readPage(Session& s, const Request& r, QImage& image) {
  SANE_Parameters p{};
  SANE_Status st = sane_get_parameters(s.handle(), &p);
  if (st != SANE_STATUS_GOOD) return st;
  // Only grey frames, or a single-frame RGB image, at depths of 1, 8 or 16 bits are accepted.
  if (p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB) return SANE_STATUS_INVAL;
  if (p.depth != 1 && p.depth != 8 && p.depth != 16) return SANE_STATUS_INVAL;
  std::vector<unsigned char> data;
  // When the device reports no line count (-1), 1 MiB is reserved and the buffer grows as needed.
  data.reserve(p.lines > 0 ? size_t(p.bytes_per_line) * size_t(p.lines) : 1 << 20);
  std::vector<unsigned char> buf(64 * 1024);
  for (;;) {
    // Cancellation is checked before each read, and the pass is cancelled on the device before
    // returning.
    if (r.cancelRequested && r.cancelRequested()) {
      sane_cancel(s.handle());
      return SANE_STATUS_CANCELLED;
    }
    SANE_Int len = 0;
    st = sane_read(s.handle(), buf.data(), SANE_Int(buf.size()), &len);
    if (st == SANE_STATUS_EOF) break;
    if (st != SANE_STATUS_GOOD) return st;
    data.insert(data.end(), buf.begin(), buf.begin() + len);
  }
  const int width = p.pixels_per_line, bpl = p.bytes_per_line;
  // The line count comes from the bytes actually received, and a partial last line is dropped:
  // with 2550 bytes per line and 2,550,100 bytes received, 1000 lines result.
  const int lines = bpl > 0 ? int(data.size() / size_t(bpl)) : 0;
  if (width <= 0 || lines <= 0) return SANE_STATUS_INVAL;
  const bool colour = p.format == SANE_FRAME_RGB;
  image = QImage(width, lines, colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
  for (int y = 0; y < lines; ++y) {
    const unsigned char* in = data.data() + size_t(y) * size_t(bpl);
    unsigned char* out = image.scanLine(y);
    for (int x = 0; x < width * (colour ? 3 : 1); ++x) {
      // Bit x of byte x/8, counting from the most significant bit.
      if (p.depth == 1)  // a set bit is black
        out[x] = (in[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
      else if (p.depth == 8)
        out[x] = in[x];
      else
        out[x] = in[x * 2 + 1];  // the high byte of a little-endian sample
    }
  }
  return SANE_STATUS_GOOD;
}

Result failed(std::string* error, Result r, const std::string& text) {
  if (error) *error = text;
  return r;
}

Result statusResult(SANE_Status st) {
  // Cancel and bad-format statuses get their own results; every other status counts as a failed
  // acquire.
  if (st == SANE_STATUS_CANCELLED) return CANCELLED;
  if (st == SANE_STATUS_INVAL) return INVALID_FORMAT;
  return ACQUIRE_FAILED;
}

// Each page a JPEG, each JPEG a PDF page, all joined under a work name.
Result writePdf(const std::vector<QImage>& pages, const Request& r, const std::string& pdfFile, std::string* error) {
  const fs::path target(pdfFile);
  // The work file sits beside the target so the final rename stays within one folder.
  const fs::path work = target.parent_path() / (".~scan-" + target.filename().string());
  std::error_code ec;
  std::vector<fs::path> made;
  auto cleanUp = [&] {
    for (const fs::path& f : made) fs::remove(f, ec);
    fs::remove(work, ec);
  };
  rt::pdf::Document joined;
  rt::pdf::DocumentInfo info{.title = r.title, .creator = r.title};
  for (size_t i = 0; i < pages.size(); ++i) {
    // The page files use fixed names in the target's folder and are removed on every return.
    fs::path jpeg = target.parent_path() / (".~scan-page" + std::to_string(i + 1) + ".jpg");
    fs::path pagePdf = target.parent_path() / (".~scan-page" + std::to_string(i + 1) + ".pdf");
    made.push_back(jpeg);
    made.push_back(pagePdf);
    // The JPEG quality is clamped to between 1 and 100.
    if (!pages[i].save(QString::fromStdString(jpeg.string()), "JPEG", std::clamp(r.jpegQuality, 1, 100))) {
      cleanUp();
      return failed(error, FILE_OPEN_FAILED, "cannot write " + jpeg.string());
    }
    // The page keeps the scanned size: dots per inch to points.
    rt::pdf::ImagePageSetup setup;
    // 2550 pixels at 300 dpi give 612 points, which is 8.5 inches; a dpi below 1 counts as 1.
    setup.width = pages[i].width() * 72.0 / std::max(1, r.dpi);
    setup.height = pages[i].height() * 72.0 / std::max(1, r.dpi);
    setup.left = setup.right = setup.top = setup.bottom = 0;
    std::string why;
    if (!rt::pdf::imagesToPdf(jpeg.string(), pagePdf.string(), setup, info, &why)) {
      cleanUp();
      return failed(error, WRITE_FAILED, why);
    }
    rt::pdf::Document page;
    // The first page's PDF becomes the base document, and each later page's PDF is appended at the
    // end (-1), all of its pages.
    bool ok = i == 0 ? joined.read(pagePdf.string())
                     : page.read(pagePdf.string()) && joined.insertPages(page, -1, 1, page.pageCount());
    if (!ok) {
      cleanUp();
      // The error text comes from whichever document recorded one.
      return failed(error, WRITE_FAILED, joined.lastError().empty() ? page.lastError() : joined.lastError());
    }
  }
  if (!joined.write(work.string())) {
    cleanUp();
    return failed(error, WRITE_FAILED, joined.lastError());
  }
  // The target is replaced only after the whole document has been written.
  fs::rename(work, target, ec);
  if (ec) {
    cleanUp();
    return failed(error, WRITE_FAILED, ec.message());
  }
  // Once the file is in place, the per-page files are removed and any errors are ignored.
  for (const fs::path& f : made) fs::remove(f, ec);
  return OK;
}

}  // namespace

std::string Device::label() const {
  std::string l = vendor + " " + model;
  return l + " (" + name + ")";
}

bool devices(std::vector<Device>& out, std::string* error) {
  std::lock_guard<std::mutex> lock(saneLock());
  out.clear();
  if (!ensureSane(error)) return false;
  const SANE_Device** list = nullptr;
  // SANE_FALSE lists network devices as well as local ones.
  SANE_Status s = sane_get_devices(&list, SANE_FALSE);
  if (s != SANE_STATUS_GOOD) {
    if (error) *error = sane_strstatus(s);
    return false;
  }
  // A null name, vendor, model or type becomes a blank.
  for (; list && *list; ++list)
    out.push_back({(*list)->name ? (*list)->name : "", (*list)->vendor ? (*list)->vendor : "",
                   (*list)->model ? (*list)->model : "", (*list)->type ? (*list)->type : ""});
  return true;
}

Result acquireToPdf(const Request& request, const std::string& pdfFile, std::string* error) {
  rt::detail::ensureGuiApplication();
  std::lock_guard<std::mutex> lock(saneLock());
  std::string why;
  if (!ensureSane(&why)) return failed(error, OPEN_FAILED, why);
  std::string name = request.device;
  if (name.empty()) {
    const SANE_Device** list = nullptr;
    if (sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list || !*list)
      return failed(error, OPEN_FAILED, "No scanner was found.");
    name = list[0]->name;
  }
  SANE_Handle h = nullptr;
  SANE_Status st = sane_open(name.c_str(), &h);
  if (st != SANE_STATUS_GOOD) return failed(error, OPEN_FAILED, name + ": " + sane_strstatus(st));
  // From here on, every return closes the device through the Session's destructor.
  Session session(h);
  if (!applyRequest(session, request, why)) return failed(error, OPEN_FAILED, why);

  std::string source = lowerText(session.choice(SANE_NAME_SCAN_SOURCE));
  // A feeder run when one was asked for, or when the source option now in force names a feeder.
  bool feeder = request.source == Source::Feeder || request.source == Source::FeederDuplex ||
                source.find("adf") != std::string::npos || source.find("feeder") != std::string::npos;
  std::vector<QImage> pages;
  for (;;) {
    // A cancel that came before the pass starts ends it here: a backend's
    // reader started and killed at once can leave its locks behind.
    if (request.cancelRequested && request.cancelRequested())
      return failed(error, statusResult(SANE_STATUS_CANCELLED), sane_strstatus(SANE_STATUS_CANCELLED));
    st = sane_start(h);
    // An empty feeder after at least one page is the normal end of the run; with no pages yet, it
    // is reported as an error below.
    if (st == SANE_STATUS_NO_DOCS && feeder && !pages.empty()) break;  // the feeder is empty
    // An Auto request whose feeder is empty before the first page switches to the flatbed and
    // tries again.
    if (st == SANE_STATUS_NO_DOCS && pages.empty() &&
        (request.source == Source::Auto || request.source == Source::AutoDuplex) &&
        session.setChoice(SANE_NAME_SCAN_SOURCE, {"flatbed"})) {
      feeder = false;  // an empty feeder: the flatbed instead
      continue;
    }
    if (st != SANE_STATUS_GOOD) return failed(error, statusResult(st), sane_strstatus(st));
    QImage page;
    st = readPage(session, request, page);
    if (st != SANE_STATUS_GOOD) return failed(error, statusResult(st), sane_strstatus(st));
    pages.push_back(std::move(page));
    // Feeder pages are taken back to back until the device reports that no documents are left.
    if (feeder) continue;
    sane_cancel(h);  // ends the flatbed's pass before the next page is asked for
    // On the flatbed, scanning goes on only for a multi-page request whose morePages callback,
    // given the count so far, says yes.
    if (!request.multiPage || !request.morePages || !request.morePages(int(pages.size()))) break;
  }
  // Every path that reaches this point holds at least one page.
  return writePdf(pages, request, pdfFile, error);
}

}  // namespace rt::scan
