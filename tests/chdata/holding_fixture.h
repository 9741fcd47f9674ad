/*
 * Setup holds MOVEMENTS and SHARETYPES open for the whole test and adds share types 1 and 2. Each
 * helper clears one table's record, fills it, and asserts that the add returned 0. A member is
 * joined to its movements by its folio followed by "C7". MEMBER_COMPANYID and the movement's key
 * field both hold that value, and it is also written onto a paired holding row. match() runs the
 * matching for company 7 at 1 June 2011, and rows() reads the outcome back as text.
 */
#pragma once
// Company 7 of the check fixture with two share types, and helpers that add
// members, their movements and Companies House holdings.
#include <memory>
#include <string>
#include <vector>

#include "chcheck_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "main/chdata/holding_match.h"
#include "runtime/core/date.h"

// Arguments are day, month, year in that order, e.g. d(1, 6, 2011) is the check date match() uses.
inline int32_t d(int day, int month, int year) { return rt::makeDate(day, month, year); }

class HoldingMatchTest : public ChCheckTest {
 protected:
  void SetUp() override {
    ChCheckTest::SetUp();
    movements_ = std::make_unique<rt::TableUse>(MOVEMENTS);
    types_ = std::make_unique<rt::TableUse>(SHARETYPES);
    shareType(1, "Ordinary £1");
    shareType(2, "Preference");
  }
  void TearDown() override {
    movements_.reset();
    types_.reset();
    ChCheckTest::TearDown();
  }
  void shareType(int id, const std::string& description) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = id;
    SHA.COMPANYID = 7;
    SHA.DESCRIPTION = description;
    ASSERT_EQ(SHARETYPES.add(), 0);
  }
  // An entry date of 0 means 1 January 2005. The joint holder's forenames and surname go in USER_2
  // and USER_3. Every person gets the same address, with postcode LS1 1AA and country GB-ENG.
  void member(const std::string& folio, int personId, const std::string& surname, const std::string& forenames,
              int32_t entered = 0, const std::string& jointForenames = "", const std::string& jointSurname = "") {
    PERSON.clear();
    PER.PERSONID = personId;
    PER.SURNAME = surname;
    PER.FORENAMES = forenames;
    PER.ADDRESS1 = "1 Main Road";
    PER.ADDRESSPOSTCODE = "LS1 1AA";
    PER.COUNTRYISO = "GB-ENG";
    ASSERT_EQ(PERSON.add(), 0);
    MEMBERS.clear();
    MEM.COMPANYID = 7;
    MEM.PERSONID = personId;
    MEM.MEMBERID = folio;
    MEM.MEMBER_COMPANYID = folio + "C7";
    MEM.FILEDAS = surname + " " + forenames;
    MEM.DATE_ENTERED = entered ? entered : d(1, 1, 2005);
    MEM.USER_2 = jointForenames;
    MEM.USER_3 = jointSurname;
    ASSERT_EQ(MEMBERS.add(), 0);
  }
  // movementId_ gives each movement its own id, counting up from 1. A date of 0 means 1 January
  // 2005, and unregistered sets the flag to 1.
  void movement(const std::string& folio, int shareType, long long shares, int32_t date = 0, bool unregistered = false) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = ++movementId_;
    MOV.MEMBE_COMPANYRID = folio + "C7";
    MOV.COMPANYID = 7;
    MOV.SHARETYPEID = shareType;
    MOV.DATE = date ? date : d(1, 1, 2005);
    MOV.NOSHARES = rt::Decimal(shares);
    MOV.UNREGISTERED = unregistered ? 1 : 0;
    ASSERT_EQ(MOVEMENTS.add(), 0);
  }
  // Each row is marked as present at Companies House. Its postcode LS11AA lacks the space in the
  // person's LS1 1AA, and the agreeing rows in the tests pass over that difference.
  void chHolding(const std::string& surname, const std::string& forename, const std::string& cls, long long shares,
                 uint8_t corporate = 0) {
    CHDATA_SHAREHOLDINGS.clear();
    CHDSH.EXISTSINCH = 1;
    CHDSH.SURNAME = surname;
    CHDSH.FORENAME = forename;
    CHDSH.SHARECLASS = cls;
    CHDSH.NUMSHARES = rt::Decimal(shares);
    CHDSH.CORPORATEINDICATOR = corporate;
    CHDSH.PREMISE = "1";
    CHDSH.STREET = "Main Road";
    CHDSH.POSTCODE = "LS11AA";
    CHDSH.COUNTRYISO = "GB-ENG";
    ASSERT_EQ(CHDATA_SHAREHOLDINGS.add(), 0);
  }
  // surname/forename class: in CH, in own, member known, agreeing, own shares, member
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    CHDATA_SHAREHOLDINGS.set(-1);
    while (CHDATA_SHAREHOLDINGS.next() == 0)
      out.push_back(CHDSH.SURNAME.clip() + "/" + CHDSH.FORENAME.clip() + " " + CHDSH.SHARECLASS.clip() + ": " +
                    std::to_string(CHDSH.EXISTSINCH) + std::to_string(CHDSH.EXISTSINOWN) +
                    std::to_string(CHDSH.MEMBEREXISTSINOWN) + std::to_string(CHDSH.MATCHED) + " " +
                    CHDSH.OWNNUMSHARES.toString() + " " + CHDSH.MEMBER_COMPANYID.clip());
    return out;
  }
  // The company record must be read before matching, and the assert stops the test if company 7 is
  // not found.
  void match(tq::chcheck::Rules rules = tq::chcheck::Rules::Current) {
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    tq::chdata::MatchCHShareholdings(rules, d(1, 6, 2011));
  }

 private:
  std::unique_ptr<rt::TableUse> movements_, types_;
  int movementId_ = 0;
};

