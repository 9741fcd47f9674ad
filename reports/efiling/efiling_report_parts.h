#pragma once
// What the e-filing print-outs share: a record source over rows chosen
// beforehand (so that a report knows its last row and can close with its
// totals or group footer), the lines of a long text printed one band each so
// that it runs on over pages, and lookups of an instruction's company and presenter.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/report/report.h"
#include "runtime/report/view.h"

namespace tq::efiling_reports {

// Rows 0 .. count-1, each put in the record buffers by `load`.
class IndexSource : public rt::report::RecordSource {
 public:
  IndexSource(std::string displayName, size_t count, std::function<void(size_t)> load)
      : name_(std::move(displayName)), count_(count), load_(std::move(load)) {}
  std::string name() const override { return name_; }
  int start(std::string_view) override {
    next_ = 0;
    return rt::report::READ_OK;
  }
  int next() override {
    if (next_ >= count_) return rt::report::READ_END;
    current_ = next_++;
    if (load_) load_(current_);
    return rt::report::READ_OK;
  }
  size_t current() const { return current_; }
  bool isLast() const { return current_ + 1 == count_; }
  size_t count() const { return count_; }

 private:
  std::string name_;
  size_t count_;
  std::function<void(size_t)> load_;
  size_t next_ = 0, current_ = 0;
};

// The lines of a text: CR LF, a lone CR and a lone LF each end a line;
// trailing blank lines are dropped. An empty text gives no line.
std::vector<std::string> textLines(const std::string& text);

// Prints `text` line by line through `band`, whose controls print `current`.
void printLines(rt::report::Report& report, rt::report::Band& band, std::string& current, const std::string& text);

// Fetches the company of `companyId` into the thread's COMPANY buffer and its
// presenter into PRESENTERS; a missing record leaves a cleared buffer.
void fetchCompanyAndPresenter(int32_t companyId);

}  // namespace tq::efiling_reports

namespace tq::efiling_reports {

// Joins `files` in order into `output` with the PDF tools (the merge
// sequence), through a temporary file so that `output` may be one of the
// inputs. With `labels`, the result gets title, subject, author, keywords and
// creator and is optimised. 0, or -1 when a step failed (then `output` is unchanged).
struct MergeLabels {
  std::string title, subject, author, keywords, creator;
};
int mergePdfs(const std::vector<std::string>& files, const std::string& output, const MergeLabels* labels = nullptr);

}  // namespace tq::efiling_reports
