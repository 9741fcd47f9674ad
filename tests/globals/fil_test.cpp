/*
 * Checks that setTemporaryFileNames places each work file under the given folder at its own
 * sub-path, with or without a trailing slash, and leaves untouched the names that other writers
 * fill in.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionary/globals/fil.h"

namespace {

TEST(TemporaryFileNames, WorkFilesGetTheTemporaryFolderAndTheirSubPath) {
  struct Case {
    const rt::Text<400>* name;
    const char* label;
    const char* expected;
  };
  // Both spellings of the folder must give the same paths, so a missing trailing slash is supplied
  // by setTemporaryFileNames.
  for (const char* folder : {"/tmp/tslntmp-1000/", "/tmp/tslntmp-1000"}) {
    tq::setTemporaryFileNames(folder);
    const Case cases[] = {
        {&FIL::ARDCONT, "ARDCONT", "/tmp/tslntmp-1000/annualreturn/ardcont.tps"},
        {&FIL::ARTMP3, "ARTMP3", "/tmp/tslntmp-1000/annualreturn/artmp3.tps"},
        {&FIL::EF363ASEC, "EF363ASEC", "/tmp/tslntmp-1000/efile/ef363asec.exp"},
        {&FIL::SRCH_TYPE, "SRCH_TYPE", "/tmp/tslntmp-1000/efile/srch_type.exp"},
        {&FIL::DIRCOPY, "DIRCOPY", "/tmp/tslntmp-1000/dircopy.tps"},
        {&FIL::DL, "DL", "/tmp/tslntmp-1000/dl.txt"},
        {&FIL::WWWSTATUS, "WWWSTATUS", "/tmp/tslntmp-1000/wwwstatus.csv"},
    };
    // The label and folder are printed with a failure, since both folder forms share one case
    // table.
    for (const Case& c : cases) EXPECT_EQ(c.name->str(), c.expected) << c.label << " from " << folder;
    EXPECT_EQ(FIL::INFO.str(), "/tmp/tslntmp-1000/ServiceMsg/info.tps");
    EXPECT_EQ(FIL::INFOREAD.str(), "/tmp/tslntmp-1000/ServiceMsg/infoRead.tps");
  }
  // Names that the writers of those files set are left alone.
  EXPECT_TRUE(FIL::QCOMPANY_FILE.blank());
  EXPECT_TRUE(FIL::MAPI_MESSAGE.blank());
  EXPECT_TRUE(FIL::TEXTFILE.blank());
}

}  // namespace
