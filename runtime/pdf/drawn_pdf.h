#pragma once
// Private to runtime/pdf: the file the drawing library writes a new PDF
// into, watched on its way. The library rounds page sizes to whole points and
// writes only a title and creator; finish() writes each page's exact size in
// place of the rounded one (the same number of bytes, so nothing moves) and
// adds the other information as an update at the end of the file. Nothing of
// the document is read back whole, so the memory it takes does not grow with
// its pages. A file not laid out as expected is left for the PDF tools.
#include <QFile>
#include <string>
#include <utility>
#include <vector>

namespace rt::pdf {

class DrawnPdf final : public QFile {
 public:
  // A new file in the temporary folder; ok() tells whether it was made.
  DrawnPdf();
  ~DrawnPdf() override;

  bool ok() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

  struct Information {
    std::string subject, author, keywords;
  };
  enum class Finished { Done, NotAsExpected, Failed };
  // After the library has ended: the exact sizes (points, as seen, page by
  // page) and the information; `error` set when Failed. NotAsExpected
  // changes nothing.
  Finished finish(const std::vector<std::pair<double, double>>& sizes, const Information& info, std::string& error);
  // Copies the file to `target` (through a work name beside it).
  bool copyTo(const std::string& target, std::string& error) const;

 protected:
  qint64 writeData(const char* data, qint64 length) override;

 private:
  struct Box {
    qint64 at = 0;         // the first byte after "["
    qint64 length = 0;     // up to the "]"
    double width = 0, height = 0;
  };
  bool readAt(qint64 at, std::string& out, size_t length) const;

  std::string path_;
  int fd_ = -1;
  std::vector<Box> boxes_;
  bool unexpected_ = false;
};

}  // namespace rt::pdf
