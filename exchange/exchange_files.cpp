// The files of the exchange folder and their checked writing.
#include "exchange/exchange_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/exchange/xcertlog.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/exchange/xdebentures.h"
#include "dictionary/tables/exchange/xdirectors.h"
#include "dictionary/tables/exchange/xdirinterest.h"
#include "dictionary/tables/exchange/xdivi_waivers.h"
#include "dictionary/tables/exchange/xdividend.h"
#include "dictionary/tables/exchange/xdoctype.h"
#include "dictionary/tables/exchange/xdocument.h"
#include "dictionary/tables/exchange/xevents.h"
#include "dictionary/tables/exchange/xfilingaction.h"
#include "dictionary/tables/exchange/xmembers.h"
#include "dictionary/tables/exchange/xminutes.h"
#include "dictionary/tables/exchange/xmortgages.h"
#include "dictionary/tables/exchange/xmovements.h"
#include "dictionary/tables/exchange/xotherdirectorships.h"
#include "dictionary/tables/exchange/xpresenters.h"
#include "dictionary/tables/exchange/xregisters.h"
#include "dictionary/tables/exchange/xsharetypes.h"
#include "runtime/core/work_file.h"

namespace tq::exchange {

// Each entry holds the file name, a capture-less lambda (which converts to the function pointer in
// ExchangeFileSpec) that returns the table, and the address of the table's name variable in
// namespace tq.
#define TQ_X_(file, LABEL, var) {file, []() -> rt::Table& { return LABEL; }, &tq::var}

const std::vector<ExchangeFileSpec>& exchangeFiles() {
  // The static list is built once. setExchangeFolder points every table at the folder through the
  // `nameVariable` pointers.
  static const std::vector<ExchangeFileSpec> files = {
      TQ_X_("company.exp", XCOMPANY, XXCOMPANY),
      TQ_X_("presente.exp", XPRESENTERS, XXPRESENTERS),
      TQ_X_("register.exp", XREGISTERS, XXREGISTERS),
      TQ_X_("members.exp", XMEMBERS, XXMEMBERS),
      TQ_X_("events.exp", XEVENTS, XXEVENTS),
      TQ_X_("certlog.exp", XCERTLOG, XXCERTLOG),
      TQ_X_("sharetyp.exp", XSHARETYPES, XXSHARETYPES),
      TQ_X_("movement.exp", XMOVEMENTS, XXMOVEMENTS),
      TQ_X_("diviwaiv.exp", XDIVI_WAIVERS, XXDIVIWAIVER),
      TQ_X_("dividend.exp", XDIVIDEND, XXDIVIDENDS),
      TQ_X_("director.exp", XDIRECTORS, XXDIRECTORS),
      TQ_X_("otherdir.exp", XOTHERDIRECTORSHIPS, XXOTHERDIRECTORSHIPS),
      TQ_X_("dirinter.exp", XDIRINTEREST, XXDIRINTEREST),
      TQ_X_("minutes.exp", XMINUTES, XXMINUTES),
      TQ_X_("mortgage.exp", XMORTGAGES, XXMORTGAGES),
      TQ_X_("debentur.exp", XDEBENTURES, XXDEBENTURES),
      TQ_X_("filingac.exp", XFILINGACTION, XXFILINGACTION),
      TQ_X_("document.exp", XDOCUMENT, XXDOCUMENT),
      TQ_X_("doctype.exp", XDOCTYPE, XXDOCTYPE),
  };
  return files;
}

#undef TQ_X_

// Trailing spaces are dropped, then one slash is added if missing. For example "/tmp/x  " becomes
// "/tmp/x/", and an empty string becomes "/".
std::string folderWithSlash(std::string_view folder) {
  std::string f(folder);
  while (!f.empty() && f.back() == ' ') f.pop_back();
  if (f.empty() || f.back() != '/') f += '/';
  return f;
}

void setExchangeFolder(std::string_view folder) {
  std::string f = folderWithSlash(folder);
  for (const auto& x : exchangeFiles()) *x.nameVariable = f + x.fileName;
  // The two log files get names here but are not in exchangeFiles(), so loops over that list do
  // not touch them.
  XXEFLOGHEADER = f + "efloghdr.exp";
  XXEFLOGTRANS = f + "eflogtrn.exp";
}

bool folderWritable(const std::string& folder, std::string& problem) {
  struct stat st {};
  // stat follows links, so a link to a folder is accepted as a folder.
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    problem = "The folder " + folder + " does not exist.||Choose another folder.";
    return false;
  }
  // A real file is created and removed at once, so read-only mounts and refused rights show up,
  // not just mode bits. mkstemp replaces the X characters, which is why the name must be a
  // writable string.
  std::string probe = folderWithSlash(folder) + ".exchange-XXXXXX";
  int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    problem = "The folder " + folder + " cannot be written to (" + std::strerror(errno) + ").||Choose another folder.";
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string writeProblem(std::string_view file, std::string_view detail) {
  return "The file " + std::string(file) + " could not be written (" + std::string(detail) +
         ").||The export has stopped; the company is not marked as exported.";
}

ExchangeWriter::~ExchangeWriter() {
  // The table is closed only if begin got past opening it, including when begin failed after that
  // point.
  if (open_) table_.close();
}

bool ExchangeWriter::fail(std::string& problem, std::string_view what) {
  problem = writeProblem(table_.fileName(), what);
  return false;
}

bool ExchangeWriter::begin(std::string& problem) {
  std::string name = table_.fileName();
  // Owner-only rights (the export writes into a work folder of its own, and
  // never through a link).
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return fail(problem, rt::fileErrorText(errno));
  ::fchmod(fd, 0600);
  ::close(fd);
  if (table_.open(rt::AccessMode::ReadWriteExclusive) != 0) return fail(problem, table_.errorText());
  open_ = true;
  // On a failure here `open_` is already true, so the destructor or end() still closes the table.
  if (table_.empty() != 0) return fail(problem, table_.errorText());
  table_.clear();
  return true;
}

bool ExchangeWriter::add(std::string& problem) {
  if (table_.add() != 0) return fail(problem, table_.errorText());
  return true;
}

// Never fails: the result of close is not checked. A second call, or a call without a successful
// begin, does nothing.
bool ExchangeWriter::end(std::string& problem) {
  if (!open_) return true;
  table_.close();
  open_ = false;
  return true;
}

}  // namespace tq::exchange
