// Every table that is created when missing, in an empty data folder: opened
// through the opening protocol, one record with a value in every field added,
// read back through every key (or in file order when it has none), then
// removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data_folder.h"
#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/all_tables.h"
#include "runtime/core/decimal.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace tq {
// Test names and messages show a table by its label.
void PrintTo(const TableEntry& e, std::ostream* os) { *os << e.decl().label; }
}  // namespace tq

namespace {

namespace fs = std::filesystem;
using rt::FieldKind;
using rt::StorageKind;

// The variable that names the file of each table named at run time.
struct NamedFile {
  // Compared with decl().label by namedFile and by the NamedFiles test, so it must match the
  // dictionary's label exactly.
  const char* label;
  // Assigns the given name to the global variable that the table reads its file name from. It is a
  // plain function pointer, so the lambda made by NAMED must capture nothing.
  void (*set)(std::string_view name);
};

// Stringizes LABEL so the row's label is the bare token. Several labels can share one VARIABLE
// (INFO and ALIAS_INFO both set FIL::INFO), which is why each test sets the variable again before
// it opens its table.
#define NAMED(LABEL, VARIABLE) \
  NamedFile { #LABEL, [](std::string_view name) { VARIABLE = name; } }

// Built on the first call and kept for the rest of the run. Row order matters only in that
// namedFile returns the first row whose label matches.
const std::vector<NamedFile>& namedFiles() {
  static const std::vector<NamedFile> rows{
    NAMED(ARTICLES, tq::ARTICLES_FILENAME),
    NAMED(EF_FIRM_CSV, FIL::EF_FIRM),
    NAMED(EF_COMPANY_CSV, FIL::EF_COMP),
    NAMED(EF_OTHERDIR_CSV, FIL::EF_OD),
    NAMED(EF_PERSONS_CSV, FIL::EF_PERS),
    NAMED(EF_COSTS_CSV, FIL::EF_COSTS),
    NAMED(INFO, FIL::INFO),
    NAMED(ALIAS_INFO, FIL::INFO),
    NAMED(INFOREAD, FIL::INFOREAD),
    NAMED(FORMS_STANDARD_EXPORT, GLO::FORMSEXP),
    NAMED(FORMS_DATETEXT, GLO::FORMSDATEFILE),
    NAMED(VERSIONTEXT, GLO::VERSIONTEXTFILENAME),
    NAMED(VERSION_TEXT, FIL::VERSION),
    NAMED(DOWNLOAD, FIL::DL),
    NAMED(WWWSTATUS, FIL::WWWSTATUS),
    NAMED(WWWSTATUS_CREATE, FIL::WWWSTATUS),
    NAMED(XCOMPANY, tq::XXCOMPANY),
    NAMED(XPERSON, tq::XXPERSON),
    NAMED(XDIRECTORS, tq::XXDIRECTORS),
    NAMED(XMEMBERS, tq::XXMEMBERS),
    NAMED(XSHARETYPES, tq::XXSHARETYPES),
    NAMED(XMOVEMENTS, tq::XXMOVEMENTS),
    NAMED(XDIVIDEND, tq::XXDIVIDENDS),
    NAMED(XDIVI_WAIVERS, tq::XXDIVIWAIVER),
    NAMED(XCERTLOG, tq::XXCERTLOG),
    NAMED(XOTHERDIRECTORSHIPS, tq::XXOTHERDIRECTORSHIPS),
    NAMED(XDIRINTEREST, tq::XXDIRINTEREST),
    NAMED(XMINUTES, tq::XXMINUTES),
    NAMED(XMORTGAGES, tq::XXMORTGAGES),
    NAMED(XDEBENTURES, tq::XXDEBENTURES),
    NAMED(XREGISTERS, tq::XXREGISTERS),
    NAMED(XPRESENTERS, tq::XXPRESENTERS),
    NAMED(XEVENTS, tq::XXEVENTS),
    NAMED(XDOCUMENT, tq::XXDOCUMENT),
    NAMED(XDOCTYPE, tq::XXDOCTYPE),
    NAMED(XFILINGACTION, tq::XXFILINGACTION),
    NAMED(XEF_LOG_HEADER, tq::XXEFLOGHEADER),
    NAMED(XEF_LOG_TRANS, tq::XXEFLOGTRANS),
    NAMED(XRELATECLIENTPERSON, tq::XXRELCLIPER),
    NAMED(ARMAIN, FIL::ARMAIN),
    NAMED(ARDIRECTORS, FIL::ARDIR),
    NAMED(ARSEC, FIL::ARSEC),
    NAMED(ARDCONT, FIL::ARDCONT),
    NAMED(AROTHERDSHP, FIL::AROTHER),
    NAMED(ARSHARES, FIL::ARSHAR8),
    NAMED(ARTMP, FIL::ARTMP),
    NAMED(ARTMP3, FIL::ARTMP3),
    NAMED(DIRECTOR_COPY, FIL::DIRCOPY),
    NAMED(MEMBERS_COPY, FIL::MEMCOPY),
    NAMED(OTHERDIR_COPY, FIL::OTHRCOPY),
    NAMED(DIRINTTMP, FIL::DIRINTTP),
    NAMED(SHCERTS, FIL::SHCERT),
    NAMED(SORT, FIL::SORT),
    NAMED(TEXTFILE, FIL::TEXTFILE),
    NAMED(BIGTEXTFILE, FIL::BIGTEXTFILE),
    NAMED(QCOMPANY, tq::QCOMPANY_FILE),
    NAMED(QDIRECTORS, tq::QDIRECTORS_FILE),
    NAMED(QSECRETARIES, tq::QSECRETARIES_FILE),
    NAMED(ALLCOMPQUERY, FIL::QCOMPANY_FILE),
    NAMED(ALLDIRQUERY, FIL::QDIRECTOR_FILE),
    NAMED(XMAILMERGE, tq::MERGEFILE),
    NAMED(XMAILMERGE2, tq::MERGEFILE),
    NAMED(XMAILMERGE3, tq::MERGEFILE),
    NAMED(XMAILMERGEDIVIS, tq::MERGEFILE),
    NAMED(MAPI_MESSAGE, FIL::MAPI_MESSAGE),
    NAMED(MAPI_ATTACHMENT, FIL::MAPI_ATTACHMENT),
    NAMED(EFILE_COMPANY_CSV, FIL::EFILE),
    NAMED(EFILE_OTHERDIR_CSV, FIL::EFILE_OD),
    NAMED(EFILE_363A_CSV, FIL::EF363A),
    NAMED(EFILE_363A_SEC_CSV, FIL::EF363ASEC),
    NAMED(EFILE_363A_DIR_CSV, FIL::EF363ADIR),
    NAMED(EFILE_363A_SCAP1_CSV, FIL::EF363SC1),
    NAMED(EFILE_363A_SCAP2_CSV, FIL::EF363SC2),
    NAMED(EFILE_363A_SCAP3_CSV, FIL::EF363SC3),
    NAMED(EFILE_363A_SCAP4_CSV, FIL::EF363SC4),
    NAMED(EFILE_123_CSV, FIL::EF123),
    NAMED(QUARLOW_COMPANY_CSV, FIL::ES_COMP),
    NAMED(QUARLOW_INSTRUCTION_CSV, FIL::ES_INSTR),
    NAMED(XSRCH_TYPE, FIL::SRCH_TYPE),
    NAMED(XSRCH_CATEGORY, FIL::SEARCH_CATEGORY),
    NAMED(XSRCH_OPTIONS, FIL::SRCH_OPTIONS),
    NAMED(XSRCH_REQUIRED, FIL::SRCH_REQUIRED),
  };
  return rows;
}
#undef NAMED

// A linear search that returns nullptr when no row carries the label. The round-trip test turns
// that into a failure for any table with fileNameOf.
const NamedFile* namedFile(const std::string& label) {
  for (const auto& row : namedFiles())
    if (label == row.label) return &row;
  return nullptr;
}

// Address of element e of an array field. offset places element 0 in the record buffer and stride
// is the step between elements, so offset 40, stride 12 and e 2 give byte 64.
char* element(void* record, const rt::FieldDecl& f, int e) {
  return static_cast<char*>(record) + f.offset + size_t(e) * f.stride;
}

// A value that fills element e of field i and differs from the other fields'.
void fill(void* record, const rt::FieldDecl& f, int i, int e) {
  char* p = element(record, f, e);
  // Starts with a letter that varies with i+e, then repeats "i.e,x" and cuts the result to length.
  // For field 3, element 1 and length 8 this gives "E3.1,x3.", so fields get distinct values and
  // use their full width.
  auto text = [&](size_t length) {
    std::string s(1, char('A' + (i + e) % 26));
    std::string unit = std::to_string(i) + "." + std::to_string(e) + ",x";
    while (s.size() < length) s += unit;
    s.resize(length);
    return s;
  };
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Memo: f.access.setText(p, text(size_t(f.length))); break;
    // A CString keeps one byte for its terminator, so it is filled to one less than its length.
    case FieldKind::CString: f.access.setText(p, text(size_t(f.length) - 1)); break;
    case FieldKind::Blob: {
      std::string bytes;
      // The byte pattern is offset by the field index, so two blob fields get different contents.
      for (int k = 0; k < 300; ++k) bytes += char((k * 7 + i) & 0xff);  // NUL, newline and quote bytes included
      f.access.setText(p, bytes);
      break;
    }
    // Odd fields go negative, so signed kinds are tried in both signs. For example, i=3 and e=0
    // store -1003000.
    case FieldKind::Int32: *reinterpret_cast<int32_t*>(p) = (i % 2 ? -1 : 1) * (1000000 + i * 1000 + e); break;
    // These values lie above the signed 32-bit maximum, so a value read back as signed would not
    // match.
    case FieldKind::UInt32: *reinterpret_cast<uint32_t*>(p) = 4000000000u - uint32_t(i * 10 + e); break;
    // i=3 and e=1 give -1031.
    case FieldKind::Int16: *reinterpret_cast<int16_t*>(p) = int16_t((i % 2 ? -1 : 1) * (1000 + i * 10 + e)); break;
    case FieldKind::UInt16: *reinterpret_cast<uint16_t*>(p) = uint16_t(65000 - i - e); break;
    // Always within 1..254, so the value is never 0 or 255.
    case FieldKind::UInt8: *reinterpret_cast<uint8_t*>(p) = uint8_t(1 + (i * 7 + e) % 254); break;
    // Multiples of 0.25 are exact in binary, so std::to_string renders the same text before and
    // after storage.
    case FieldKind::Float64: *reinterpret_cast<double*>(p) = 0.5 + i + e * 0.25; break;
    case FieldKind::Decimal: {
      // As many digits as the field holds: 1234... before the point, 9876... after.
      std::string whole = std::string("1234567890123456789012345678901").substr(0, size_t(f.digits - f.places));
      std::string part = std::string("9876543210987654321098765432109").substr(0, size_t(f.places));
      std::string s = (i % 2 ? "-" : "") + (whole.empty() ? "0" : whole) + (part.empty() ? "" : "." + part);
      auto v = rt::Decimal::parse(s);
      // On failure ASSERT_TRUE returns only from fill, so fillAll goes on filling the remaining
      // fields while the test is marked failed.
      ASSERT_TRUE(v) << s;
      f.access.setDecimal(p, *v);
      break;
    }
  }
}

// The value of element e of a field as text, for comparing records.
std::string render(const void* record, const rt::FieldDecl& f, int e) {
  // The const_cast only lets element be reused; the record is only read here.
  const char* p = element(const_cast<void*>(record), f, e);
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::CString:
    // Text kinds go through rt::clip before comparison, while a Blob's bytes are taken whole.
    case FieldKind::Memo: return rt::clip(f.access.getText(p));
    case FieldKind::Blob: return std::string(f.access.getText(p));
    case FieldKind::Int32: return std::to_string(*reinterpret_cast<const int32_t*>(p));
    case FieldKind::UInt32: return std::to_string(*reinterpret_cast<const uint32_t*>(p));
    case FieldKind::Int16: return std::to_string(*reinterpret_cast<const int16_t*>(p));
    case FieldKind::UInt16: return std::to_string(*reinterpret_cast<const uint16_t*>(p));
    case FieldKind::UInt8: return std::to_string(*reinterpret_cast<const uint8_t*>(p));
    case FieldKind::Float64: return std::to_string(*reinterpret_cast<const double*>(p));
    case FieldKind::Decimal: {
      rt::Decimal d;
      f.access.getDecimal(p, d);
      return d.toString();
    }
  }
  // Reached only for a kind the switch does not list. It then renders empty on both sides of the
  // comparison.
  return {};
}

// Produces one "NAME[e]=value" line per element of every field, in declaration order, so a failed
// EXPECT_EQ shows which element differs.
std::vector<std::string> renderAll(const rt::Table& t) {
  std::vector<std::string> out;
  for (const auto& f : t.decl().fields)
    for (int e = 0; e < f.count; ++e) out.push_back(f.name + "[" + std::to_string(e) + "]=" + render(t.recordBuffer(), f, e));
  return out;
}

// The field's declaration index i is passed to fill, so every field gets its own value pattern.
void fillAll(rt::Table& t) {
  const auto& fields = t.decl().fields;
  for (size_t i = 0; i < fields.size(); ++i)
    for (int e = 0; e < fields[i].count; ++e) fill(t.recordBuffer(), fields[i], int(i), e);
}

// Fills only element 0 of the key's component fields. fill uses the same field index that fillAll
// did, so these values equal the stored ones and get(key) can find the record just added.
void fillKey(rt::Table& t, int key) {
  for (const auto& c : t.decl().keys[size_t(key)].components) fill(t.recordBuffer(), t.decl().fields[size_t(c.field)], c.field, 0);
}

// Opens the table, creating it when the declaration allows. An rt::Halted from the opening
// protocol becomes a test failure that names the table and lists every message shown headless.
// Returning false tells the caller to stop the test.
bool openOrFail(rt::Table& t) {
  try {
    rt::openTable(t, t.decl().createWhenMissing);
    return true;
  } catch (const rt::Halted& h) {
    std::string shown;
    for (const auto& m : rt::headless::shownMessages()) shown += " [" + m.title + ": " + m.text + "]";
    ADD_FAILURE() << t.label() << " stopped the program: " << h.what() << shown;
    return false;
  }
}

// folder_ is a TempDataFolder that is constructed before and destroyed after each parameterised
// test.
class RecordRoundTrip : public ::testing::TestWithParam<tq::TableEntry> {
 protected:
  TempDataFolder folder_;
};

TEST_P(RecordRoundTrip, AddsReadsBackThroughEveryKeyAndRemoves) {
  auto table = GetParam().instance();
  rt::Table& t = *table;
  const auto& d = t.decl();
  // A table whose file name is worked out at run time needs its variable set before opening. The
  // check that "named_<label in lower case>" prefixes the current file name proves the table
  // really reads that variable.
  if (d.fileNameOf) {
    const NamedFile* named = namedFile(d.label);
    ASSERT_NE(named, nullptr) << d.label << " is named at run time but has no variable here";
    std::string name = "named_" + rt::lower(d.label);
    named->set(name);
    ASSERT_EQ(d.currentFileName().substr(0, name.size()), name);
  }
  if (!openOrFail(t)) return;
  // The folder starts empty, so a table created on open must hold no records.
  EXPECT_EQ(t.records(), 0);

  // expected is rendered from the buffer before add, so the read-back is compared with what was
  // written, not with whatever add leaves in the buffer.
  t.clear();
  fillAll(t);
  const auto expected = renderAll(t);
  ASSERT_EQ(t.add(), 0) << t.errorText();
  EXPECT_EQ(t.records(), 1);

  // Each key starts from a cleared buffer that holds only that key's fields. A full matching
  // render therefore shows that every other field came from storage.
  if (!d.keys.empty()) {
    for (int k = 0; k < int(d.keys.size()); ++k) {
      SCOPED_TRACE(d.keys[size_t(k)].name);
      t.clear();
      fillKey(t, k);
      ASSERT_EQ(t.get(k), 0) << t.errorText();
      EXPECT_EQ(renderAll(t), expected);
    }
  } else {
    // A Memory table has no file to reopen, so it is read where it is.
    if (d.kind != StorageKind::Memory) {
      // Read from the file itself, not from what the instance still holds.
      t.close();
      if (!openOrFail(t)) return;
    }
    t.clear();
    // set with no key starts at file order. The first next must yield the record and a second next
    // must fail.
    ASSERT_EQ(t.set(), 0) << t.errorText();
    ASSERT_EQ(t.next(), 0) << t.errorText();
    EXPECT_EQ(renderAll(t), expected);
    EXPECT_NE(t.next(), 0) << "one record only";
  }

  // Csv and Text tables are removed as whole files after closing, and the file must then be gone.
  // Other kinds delete the record just read, and the count must drop to zero.
  if (d.kind == StorageKind::Csv || d.kind == StorageKind::Text) {
    std::string file = t.fileName();
    t.close();
    ASSERT_EQ(t.remove(), 0) << t.errorText();
    EXPECT_FALSE(fs::exists(file)) << file;
  } else {
    ASSERT_EQ(t.deleteRecord(), 0) << t.errorText();
    EXPECT_EQ(t.records(), 0);
    t.close();
  }
}

// Only tables declared createWhenMissing can be opened in an empty folder, so only those become
// test parameters.
std::vector<tq::TableEntry> createdWhenMissing() {
  std::vector<tq::TableEntry> out;
  for (const auto& e : tq::allTables())
    if (e.decl().createWhenMissing) out.push_back(e);
  return out;
}

// Names each test by the table's label.
INSTANTIATE_TEST_SUITE_P(EveryTable, RecordRoundTrip, ::testing::ValuesIn(createdWhenMissing()),
                         [](const ::testing::TestParamInfo<tq::TableEntry>& info) { return info.param.decl().label; });

// Every row must name a dictionary table that has fileNameOf. When several tables share a label,
// the last one found decides.
TEST(NamedFiles, EveryRowNamesATableOfTheDictionary) {
  for (const auto& row : namedFiles()) {
    bool found = false;
    for (const auto& e : tq::allTables())
      if (e.decl().label == row.label) found = e.decl().fileNameOf != nullptr;
    EXPECT_TRUE(found) << row.label;
  }
}

}  // namespace
