#pragma once
// Values of a form being filed electronically or printed: the e-filing
// values, the officer form and change-form values, the annual return totals
// and the validation logs.
#include <array>
#include <cstdint>

#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace tq {

inline rt::Text<250000> CACLIST;
inline rt::Text<50> F288_EMAILADDRESS;

// Paragraph text of the authentication-code letter.
inline rt::Text<1000> CAC_PARAGRAPH;

// E-filing value of the form being filed: PIN.
inline rt::Text<20> EFILE_PIN;

// Validation error log text of an e-filing form (10000 characters).
inline rt::Text<10000> ERRORLOG;

// Validation error log text of the annual return (10000 characters).
inline rt::Text<10000> ERRORLOG4;

// E-filing value of the form being filed: reference.
inline rt::Text<200> EFILE_REFERENCE;

// Company authentication code characters on the authentication-code letter.
inline rt::Text<6> CAC;

// Reason text of an officer change form.
inline rt::Text<100> REASON;

// Officer change form: old name.
inline rt::Text<160> OLD_NAME;

// Officer change form: old forename.
inline rt::Text<50> OLD_FORENAME;

// Officer change form: old title.
inline rt::Text<50> OLD_TITLE;

// Officer change form: old honours.
inline rt::Text<50> OLD_HONOURS;

// Officer change form: new name.
inline rt::Text<160> NEW_NAME;

// Officer change form: new forename.
inline rt::Text<50> NEW_FORENAME;

// Officer change form: new title.
inline rt::Text<50> NEW_TITLE;

// Officer change form: new honours.
inline rt::Text<50> NEW_HONOURS;

// Officer change form: new address lines 1 and 2.
inline rt::Text<100> NEW_ADD1_2;

// Officer change form: new address line 3.
inline rt::Text<50> NEW_ADD3;

// Officer change form: new address line 4.
inline rt::Text<50> NEW_ADD4;

// Officer change form: new address line 5.
inline rt::Text<50> NEW_ADD5;

// Officer change form: new address country.
inline rt::Text<50> NEW_ADD_COUNTRY;

// Other change text of an officer change form.
inline rt::Text<100> OTHER_CHANGE;

// Form 123 value: narrative.
inline rt::Text<2000> F123_NARRATIVE;

// E-filing value of the form being filed: company authentication code.
inline rt::Text<20> EFILE_CAC;

// E-filing value of the form being filed: reference.
inline rt::Text<50> EFILE_REF;

// E-filing value of the form being filed: firm name.
inline rt::Text<200> EFILE_FIRMNAME;

// E-filing value of the form being filed: company name.
inline rt::Text<200> EFILE_CONAME;

// E-filing value of the form being filed: company number.
inline rt::Text<20> EFILE_CONUMBER;

// E-filing value of the form being filed: e-mail address.
inline rt::Text<100> EFILE_EMAIL;

// E-filing value of the form being filed: address line 1.
inline rt::Text<50> EFILE_ADD1;

// E-filing value of the form being filed: address line 2.
inline rt::Text<50> EFILE_ADD2;

// E-filing value of the form being filed: address line 3.
inline rt::Text<50> EFILE_ADD3;

// E-filing value of the form being filed: address line 4.
inline rt::Text<50> EFILE_ADD4;

// E-filing value of the form being filed: address line 5.
inline rt::Text<50> EFILE_ADD5;

// E-filing value of the form being filed: address country.
inline rt::Text<50> EFILE_ADDCOUNTRY;
inline rt::Text<100> EFILE_TO_EMAIL;

// E-filing value of the form being filed: contact reference.
inline rt::Text<100> EFILE_CONTACT_REF;

// Officer form (288/AP/TM) value: appointment date.
inline rt::Text<10> F288_APPDATE;

// Officer form (288/AP/TM) value: termination date.
inline rt::Text<10> F288_TERMDATE;

// Officer form (288/AP/TM) value: appointment type.
inline rt::Text<1> F288_APPTYPE;

// Officer form (288/AP/TM) value: title.
inline rt::Text<50> F288_DIRTITLE;

// Officer form (288/AP/TM) value: corporate indicator.
inline rt::Text<1> F288_CORPINDICATOR;

// Officer form (288/AP/TM) value: corporate name.
inline rt::Text<160> F288_CORP_SURNAME;

// Officer form (288/AP/TM) value: forename of the corporate authoriser.
inline rt::Text<160> F288_CORP_AUTH_FORENAME;

// Officer form (288/AP/TM) value: surname.
inline rt::Text<160> F288_SURNAME;

// Officer form (288/AP/TM) value: forenames.
inline rt::Text<160> F288_FORENAMES;

// Officer form (288/AP/TM) value: date of birth.
inline rt::Text<10> F288_DOB;

// Officer form (288/AP/TM) value: previous surname.
inline rt::Text<160> F288_PREVSURNAME;

// Officer form (288/AP/TM) value: previous forenames.
inline rt::Text<160> F288_PREVFORENAMES;

// Officer form (288/AP/TM) value: nationality.
inline rt::Text<50> F288_NATIONALITY;

// Officer form (288/AP/TM) value: occupation.
inline rt::Text<50> F288_OCCUPATION;

// Officer form (288/AP/TM) value: address line 1.
inline rt::Text<50> F288_ADD1;

// Officer form (288/AP/TM) value: address line 2.
inline rt::Text<50> F288_ADD2;

// Officer form (288/AP/TM) value: address line 3.
inline rt::Text<50> F288_ADD3;

// Officer form (288/AP/TM) value: town.
inline rt::Text<50> F288_TOWN;

// Officer form (288/AP/TM) value: county.
inline rt::Text<50> F288_COUNTY;

// Officer form (288/AP/TM) value: country.
inline rt::Text<50> F288_COUNTRY;

// Officer form (288/AP/TM) value: postcode.
inline rt::Text<50> F288_POSTCODE;

// Officer change form (288c/CH): change of other change type.
inline rt::Text<20> F288_CHANGE_OTHER_TYPE;

// Officer change form (288c/CH): change of other change text.
inline rt::Text<100> F288_CHANGE_OTHERTEXT;

// Personal attribute indicators of an officer e-filing.
inline std::array<rt::Text<2>, 3> PAI{};

// Personal attribute values of an officer e-filing (three of seven attributes are given).
inline std::array<rt::Text<3>, 3> PAD{};
inline rt::Text<100> EFREF;
inline rt::Text<100> EFACC;

// Signatory capacity of a letter.
inline rt::Text<20> SIG_TYPE;

// Signatory name of a letter.
inline rt::Text<100> SIG_NAME;
inline int16_t OD_PROBLEM = 0;

// 363a annual return e-filing total: largest number of transfers.
inline int32_t EF363_MAXNOTRANSFERS = 0;

// 363a annual return e-filing total: number of secretaries.
inline int32_t EF363_NOSECRETARIES = 0;

// 363a annual return e-filing total: number of directors.
inline int32_t EF363_NODIRECTORS = 0;

// 363a annual return e-filing total: a negative holding was found.
inline int16_t EF363A_NEGATIVE_PROBLEM = 0;

// 363a annual return e-filing total: total aggregate nominal value.
inline rt::Dec<15, 2> EF363A_TOTAL_AGGNOMINAL;

// 363a annual return e-filing total: total number of shares.
inline rt::Dec<13, 0> EF363A_TOTAL_NOSHARES;

// 363a annual return e-filing total: number of share types.
inline int32_t EF363A_NOSHARETYPES = 0;

// 363a annual return e-filing total: number of currencies.
inline rt::Dec<13, 0> EF363A_NOCURRENCIES;

// 363a annual return e-filing total: number of members.
inline int32_t EF363A_NOMEMBERS = 0;

// 363a annual return e-filing total: aggregate nominal value.
inline rt::Dec<15, 2> EF363_AGGNOMINAL;

// 363a annual return e-filing total: number of shares.
inline rt::Dec<13, 0> EF363_NOSHARES;

// Date form 288c was filed.
inline int32_t F288C_DATEFILED = 0;

// Date form 288b was filed.
inline int32_t F288B_DATEFILED = 0;

// Date form 288a was filed.
inline int32_t F288A_DATEFILED = 0;

// Officer form (288/AP/TM) value: confidential address flag.
inline uint8_t F288_CONFIDENTIAL_ADDRESS = 0;

// Officer change form (288c/CH): change of other.
inline uint8_t F288_CHANGE_OTHER = 0;

// Officer change form (288c/CH): change of other directorships.
inline uint8_t F288_CHANGE_OTHERDIR = 0;

// Officer change form (CH01-CH04): the EEA legal form is changed.
inline uint8_t F288_09_CHANGE_EEA_LEGALFORM = 0;

// Officer change form (CH01-CH04): the EEA governing law is changed.
inline uint8_t F288_09_CHANGE_EEA_LAWGOV = 0;

// Officer change form (CH01-CH04): the EEA registration number is changed.
inline uint8_t F288_09_CHANGE_EEA_REGNO = 0;

// Officer change form (CH01-CH04): the EEA place of registration is changed.
inline uint8_t F288_09_CHANGE_EEA_PLACEREG = 0;

// Officer change form (CH01-CH04): the country of residence is changed.
inline uint8_t F288_09_CHANGE_COUNTRYOFRESIDENCE = 0;

// Officer change form (CH01-CH04): the occupation is changed.
inline uint8_t F288_09_CHANGE_OCCUPATION = 0;

// Officer change form (CH01-CH04): the nationality is changed.
inline uint8_t F288_09_CHANGE_NATIONALITY = 0;

// Officer change form (CH01-CH04): the service address is changed.
inline uint8_t F288_09_CHANGE_SERVICE_ADDRESS = 0;

// Officer change form (288c/CH): change of address.
inline uint8_t F288_CHANGE_ADDRESS = 0;

// Officer change form (288c/CH): change of name.
inline uint8_t F288_CHANGE_NAME = 0;

// Officer form (288/AP/TM) value: officer ID.
inline int32_t F288_DIRECTORID = 0;

// E-filing value of the form being filed: authentication code accepted.
inline int16_t EFILE_TAGACCEPTED = 0;
inline int32_t ERRORFOUND = 0;

// Form 123 value: existing capital.
inline rt::Dec<11, 2> F123_EXISTING_CAP;

// Form 123 value: amount of the increase.
inline rt::Dec<13, 2> F123_AMOUNT_INCREASE;

// Form 123 value: date of the resolution.
inline int32_t F123_DATE_RES = 0;

// Date of an officer change to be filed.
inline int32_t DATE_CHANGE = 0;

// Authentication code entered for an e-filing.
inline rt::Dec<17, 0> AUTH_CODE;
inline int16_t EFIL_PIN_OK = 0;
inline int16_t NOEFILE = 0;
inline int16_t CAC_AGAIN = 0;

// Officer change form (288c/CH): change of date of birth.
inline int32_t F288_CHANGE_NEW_DOB = 0;

// Officer change form (288c/CH): change of old date of birth.
inline int32_t F288_CHANGE_OLD_DOB = 0;

// Officer change form (288c/CH): change of LLP member status.
inline uint8_t F288_CHANGE_LLP_STATUS = 0;

}  // namespace tq
