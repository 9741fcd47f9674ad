// File, path and checksum helpers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>

#include "functions/paths/ADDSLASH.h"
#include "functions/paths/COPYFILEIFNEWER.h"
#include "functions/paths/DELETEFILES.h"
#include "functions/paths/FIXCRLF.h"
#include "functions/paths/GETFILECRC.h"
#include "functions/paths/REMOVEFILE.h"
#include "functions/paths/URLENCODE.h"
#include "functions/paths/company_pdf_copies.h"
#include "runtime/core/crc32.h"
#include "runtime/core/message.h"
#include "services_fixture.h"

namespace {

using namespace tq;
namespace fs = std::filesystem;

// The cases pin down how each helper trims its input: trailing blanks are clipped before anything
// is added or converted, and an empty path becomes a lone slash.
TEST(PathText, AddSlashFixCrLfAndUrlEncode) {
  EXPECT_EQ(ADDSLASH("/data"), "/data/");
  EXPECT_EQ(ADDSLASH("/data/"), "/data/");
  // The blanks are clipped first, so "/data   " gets exactly one slash where the blanks were, not
  // a slash after them.
  EXPECT_EQ(ADDSLASH("/data   "), "/data/");
  EXPECT_EQ(ADDSLASH(""), "/");
  std::string long255(255, 'a');
  // A 255-character path comes back unchanged instead of growing to 256 characters.
  EXPECT_EQ(ADDSLASH(long255), long255);

  // A lone CR or lone LF becomes a CR LF pair, and an existing pair is kept as it is; "\n\r" is
  // read as two separate breaks, so it gives two pairs. Blanks after the last break are dropped.
  struct { std::string in, out; } crlf[] = {
      {"a\nb", "a\r\nb"}, {"a\rb", "a\r\nb"}, {"a\r\nb", "a\r\nb"}, {"a\r", "a\r\n"}, {"a\n\rb", "a\r\n\r\nb"},
      {"a\n  ", "a\r\n"},
  };
  // Each input is streamed after its failure, so a failing case can be told apart from the others.
  for (auto& c : crlf) EXPECT_EQ(FIXCRLF(c.in), c.out) << c.in;

  // With no second argument, space and slash are percent-encoded; with 1 they become underscores.
  // Underscores and digits pass through, and a percent sign is itself encoded as %25.
  EXPECT_EQ(URLENCODE("A B/C"), "A%20B%2FC");
  EXPECT_EQ(URLENCODE("A B/C", 1), "A_B_C");
  EXPECT_EQ(URLENCODE("Report_2008"), "Report_2008");
  EXPECT_EQ(URLENCODE("50%"), "50%25");
  // Bytes above 127 are encoded one at a time, so a two-byte UTF-8 character gives two triples.
  EXPECT_EQ(URLENCODE("\xC2\xA3"), "%C2%A3");
  EXPECT_EQ(URLENCODE("   "), "");
  // Each slash becomes three characters. 682 of them make 2046 characters, and a 683rd would make
  // 2049, so the output ends on the last triple that fits.
  EXPECT_EQ(URLENCODE(std::string(1000, '/')).size(), 2046u);     // whole %2F triples up to 2048
}

class Files : public ServicesTest {};

TEST_F(Files, FileCrcMatchesTheStandardChecksum) {
  writeFile(data("abc"), "abc");
  writeFile(data("check"), "123456789");
  writeFile(data("empty"), "");
  // The result is the CRC-32 of the file's bytes, returned as a signed 32-bit integer.
  EXPECT_EQ(GETFILECRC(data("abc")), 0x352441C2);
  // 0xCBF43926 is the well-known CRC-32 check value of "123456789". Its top bit is set, so the
  // signed result is negative.
  EXPECT_EQ(GETFILECRC(data("check")), static_cast<int32_t>(0xCBF43926u));
  EXPECT_LT(GETFILECRC(data("check")), 0);
  EXPECT_EQ(GETFILECRC(data("empty")), 0);
  // Byte i holds i*7 truncated to a char, and the file's result is compared with rt::crc32 over
  // the same 300000 bytes rather than with a fixed constant.
  std::string big(300000, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  writeFile(data("big"), big);
  EXPECT_EQ(static_cast<uint32_t>(GETFILECRC(data("big"))), rt::crc32(big));
  // A file that cannot be opened: told, and 0 when the user carries on.
  rt::headless::scriptAnswer(rt::BUTTON_IGNORE);
  EXPECT_EQ(GETFILECRC(data("missing.pdf")), 0);
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  // rfind with position 0 returning 0 means the text starts with the prefix.
  EXPECT_EQ(shown[0].text.rfind("Opening file: ", 0), 0u);
}

TEST_F(Files, DeleteFilesRefusesRootsAndKeepsHelpFilesAndFolders) {
  for (auto bad : {"", "/", "\\", "C:", "C:\\", "d:\\", "//", "/./"}) DELETEFILES(bad);  // must do nothing
  fs::create_directories(temp("work/sub"));
  writeFile(temp("work/a.pdf"), "x");
  writeFile(temp("work/b.CHM"), "x");
  writeFile(temp("work/sub/c.pdf"), "x");
  // Only plain files directly in the folder go: the sub-folder and its file stay, and so does the
  // .CHM file.
  DELETEFILES(temp("work"));
  EXPECT_FALSE(fs::exists(temp("work/a.pdf")));
  EXPECT_TRUE(fs::exists(temp("work/b.CHM")));
  EXPECT_TRUE(fs::exists(temp("work/sub/c.pdf")));
}

TEST_F(Files, CopyIfNewerComparesDaysOnly) {
  // Sets the file's access time and modification time to the same instant.
  auto at = [](const std::string& path, time_t when) {
    struct utimbuf t{when, when};
    utime(path.c_str(), &t);
  };
  time_t today10 = time(nullptr);
  struct tm tm{};
  localtime_r(&today10, &tm);
  // Pinning the time to 10:00 keeps today10 - 3600 on the same calendar day, whatever time the
  // test runs.
  tm.tm_hour = 10, tm.tm_min = 0, tm.tm_sec = 0;
  today10 = mktime(&tm);
  writeFile(data("src"), "new");
  at(data("src"), today10);
  writeFile(data("same-day"), "old");
  at(data("same-day"), today10 - 3600);
  writeFile(data("yesterday"), "old");
  at(data("yesterday"), today10 - 86400);
  // The source is an hour newer but on the same day, so "same-day" keeps "old"; "yesterday" is a
  // whole day older and is overwritten.
  COPYFILEIFNEWER(data("src"), data("same-day"));
  COPYFILEIFNEWER(data("src"), data("yesterday"));
  // A missing target is simply created with the source's bytes, while a missing source copies
  // nothing and creates no target.
  COPYFILEIFNEWER(data("src"), data("none"));
  COPYFILEIFNEWER(data("no-source"), data("other"));
  EXPECT_EQ(readFile(data("same-day")), "old");
  EXPECT_EQ(readFile(data("yesterday")), "new");
  EXPECT_EQ(readFile(data("none")), "new");
  EXPECT_FALSE(fs::exists(data("other")));
}

TEST_F(Files, RemoveFileReportsOnlyAFileItCannotDelete) {
  // A file that is not there counts as removed: the result is 0 and no message is shown.
  EXPECT_EQ(REMOVEFILE(data("missing.csv")), 0);
  writeFile(data("export.csv"), "x");
  EXPECT_EQ(REMOVEFILE(data("export.csv")), 0);
  EXPECT_FALSE(fs::exists(data("export.csv")));
  EXPECT_TRUE(rt::headless::shownMessages().empty());
  // A non-empty folder of that name cannot be deleted as a file.
  fs::create_directories(data("held.csv/inner"));
  EXPECT_EQ(REMOVEFILE(data("held.csv")), 1);
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "File Error");
  EXPECT_EQ(shown[0].text, "Cannot write to file: " + data("held.csv") +
                               "||This is probably due to the file already being open in another application (e.g. "
                               "Excel)");
}

// A company's PDF copies are found under its registration number as stored,
// letter case kept, in the data folder's "pdfdocs" whatever its case.
TEST_F(Files, CompanyPdfCopiesKeepTheCaseOfTheRegistrationNumber) {
  using tq::CompanyPdf;
  // data("") ends in a slash and names the data folder itself.
  const std::string folder = data("");
  fs::create_directories(data("PdfDocs"));
  writeFile(data("PdfDocs/mOC301234.pdf"), "%PDF");
  writeFile(data("PdfDocs/cSC 42.pdf"), "%PDF");
  writeFile(data("elsewhere.pdf"), "%PDF");
  // The link sits inside PdfDocs with a matching name but points at a file outside the folder.
  fs::create_symlink(data("elsewhere.pdf"), data("PdfDocs/m0001.pdf"));
  // Trailing blanks on a number are clipped, and the prefix letter comes from the document kind: m
  // for MemorandumAndArticles, c for CertificateOfIncorporation. A path comes back only for a real
  // file; every other case gives "".
  struct Case {
    const char* regNo;
    CompanyPdf which;
    std::string found;
  } cases[] = {
      {"OC301234  ", CompanyPdf::MemorandumAndArticles, data("PdfDocs/mOC301234.pdf")},
      {"OC301234", CompanyPdf::CertificateOfIncorporation, ""},
      {"SC 42", CompanyPdf::CertificateOfIncorporation, data("PdfDocs/cSC 42.pdf")},
      {"0001", CompanyPdf::MemorandumAndArticles, ""},  // a link is no copy
      {"../elsewhere", CompanyPdf::MemorandumAndArticles, ""},
      {"", CompanyPdf::MemorandumAndArticles, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(tq::companyPdfCopy(folder, c.regNo, c.which), c.found) << c.regNo;
  EXPECT_EQ(tq::companyPdfName("OC301234", CompanyPdf::MemorandumAndArticles), "mOC301234.pdf");
  // A number that contains a slash gives no name, so no name can reach outside the folder.
  EXPECT_EQ(tq::companyPdfName("a/b", CompanyPdf::MemorandumAndArticles), "");
}

}  // namespace
