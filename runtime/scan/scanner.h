#pragma once
// Scanning through SANE: the scanners it offers, and the acquisition of one
// or more pages into one PDF file (each page a JPEG image). The PDF is
// written under a work name beside the target and renamed over it only when
// whole, so a file of that name is always complete. One acquisition at a
// time in the process.
#include <functional>
#include <string>
#include <vector>

namespace rt::scan {

struct Device {
  std::string name;    // what to open it by
  std::string vendor, model, type;
  std::string label() const;  // "vendor model (name)"
};

// The scanners SANE offers; false with `error` set when it cannot say.
bool devices(std::vector<Device>& out, std::string* error = nullptr);

enum class Mode { BlackAndWhite, Grey, Colour };
// Auto: the feeder when it holds paper, else the flatbed.
enum class Source { Flatbed, Feeder, FeederDuplex, Auto, AutoDuplex };

struct Request {
  std::string device;          // blank: the first scanner offered
  Mode mode = Mode::BlackAndWhite;
  int dpi = 200;
  int threshold = 0;           // 1 to 255 (black-and-white); 0 the scanner's own
  bool region = false;         // scan the region below instead of the scanner's whole area
  double widthInches = 8.27, heightInches = 11.69;
  Source source = Source::Flatbed;
  bool multiPage = false;      // flatbed: ask `morePages` after each page; feeder: always until empty
  int jpegQuality = 50;        // 1 to 100
  std::string title;           // the PDF's title and creator
  // Asked after each flatbed page of a multi-page scan: scan another?
  std::function<bool(int pagesSoFar)> morePages;
  // Polled while reading: true stops the scan as cancelled.
  std::function<bool()> cancelRequested;
};

// The outcome of an acquisition, numbered as callers report them.
enum Result : int {
  OK = 0,
  ACQUIRE_FAILED = -1,   // the scanner failed while scanning (paper jam, no paper, device error)
  FILE_OPEN_FAILED = -2, // a work file could not be made
  INVALID_FORMAT = -3,   // the scanner sent data of a kind that cannot be stored
  WRITE_FAILED = -4,     // the PDF could not be written
  CANCELLED = -10,
  OPEN_FAILED = -100,    // the scanner could not be opened
};

// Scans into `pdfFile`; `error` gets the detail of a failure.
Result acquireToPdf(const Request& request, const std::string& pdfFile, std::string* error = nullptr);

}  // namespace rt::scan
