// Writing elements, reading answers, escaping, digests and tagged lines.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "functions/efiling/xml_text.h"

namespace {

// Writes one element into a fresh buffer and returns its text. Passing level 0 means no
// indentation.
std::string element(std::string_view value, std::string_view name, int32_t maximum = 100, uint8_t noLimit = 0,
                    uint8_t level = 0) {
  tq::XmlBuffer xml;
  tq::WriteXMLElement(xml, maximum, noLimit, value, name, 0, level);
  return xml.text;
}

struct WriteCase {
  const char* value;
  const char* name;
  int32_t maximum;
  const char* expected;
};

// maximum applies to the escaped text, and a cut never splits an entity or keeps a trailing blank.
// Limits 9 and 10 give "Smith"; 11 fits "Smith &amp;" (6 + 5); 17 fits the whole value. Characters
// with no mapping, like "中", and blank values give no element at all. Only SubmissionNumber, in
// any case, is written as an empty tag.
TEST(WriteXMLElement, EscapesCutsAndOmitsAsTheTableSays) {
  const WriteCase cases[] = {
      {"Smith & Jones", "Name", 9, "<Name>Smith</Name>\r\n"},
      {"Smith & Jones", "Name", 17, "<Name>Smith &amp; Jones</Name>\r\n"},
      {"Smith & Jones", "Name", 10, "<Name>Smith</Name>\r\n"},
      {"Smith & Jones", "Name", 11, "<Name>Smith &amp;</Name>\r\n"},
      {"£100", "Amount", 20, "<Amount>GBP100</Amount>\r\n"},
      {"€5 – “fine”", "Note", 40, "<Note>EUR5 - &quot;fine&quot;</Note>\r\n"},
      {"Zoë Brontë Ørsted", "Name", 40, "<Name>Zoe Bronte Orsted</Name>\r\n"},
      {"line\nbreak", "Text", 20, "<Text>line break</Text>\r\n"},
      {"~a'b<c>", "T", 40, "<T>-a&apos;b&lt;c&gt;</T>\r\n"},
      {"Straße ™ ©", "T", 40, "<T>Strasse TM (C)</T>\r\n"},
      {"中", "T", 40, ""},
      {"   ", "Name", 40, ""},
      {"", "Name", 40, ""},
      {"", "SubmissionNumber", 6, "<SubmissionNumber />\r\n"},
      {"", "submissionnumber", 6, "<submissionnumber />\r\n"},
      {"123", "SubmissionNumber", 6, "<SubmissionNumber>123</SubmissionNumber>\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(element(c.value, c.name, c.maximum), c.expected) << c.value;
}

// Indentation is two spaces per level: level 2 gives four spaces and level 3 gives six. With
// noLimit set, maximum 5 is ignored and the text is cut at 9999 characters.
TEST(WriteXMLElement, IndentsBareTagsAndTakesNoLimitAsNineThousandNineHundredNinetyNine) {
  tq::XmlBuffer xml;
  tq::WriteXMLElement(xml, 0, 1, "", "Keys/", 1, 2);
  EXPECT_EQ(xml.text, "    <Keys/>\r\n");
  EXPECT_EQ(element(std::string(12000, 'x'), "Big", 5, 1), "<Big>" + std::string(9999, 'x') + "</Big>\r\n");
  EXPECT_EQ(element("v", "E", 10, 0, 3), "      <E>v</E>\r\n");
}

// A buffer of capacity 40 takes the first element. The second overflows it, so the text stops at
// exactly 40 characters and cutOff is set.
TEST(WriteXMLElement, MarksATextThatOutgrowsItsCapacityAsCutOff) {
  tq::XmlBuffer xml(40);
  tq::WriteXMLElement(xml, 100, 0, "short", "A", 0, 0);
  EXPECT_FALSE(xml.cutOff);
  tq::WriteXMLElement(xml, 100, 0, "a value too long for what is left", "B", 0, 0);
  EXPECT_TRUE(xml.cutOff);
  EXPECT_EQ(xml.text.size(), 40u);
}

// The trailing arguments choose which Status is searched: 2 finds the second one, and 3 finds
// none. Names match regardless of case. By default entities are decoded once and a backtick
// becomes an apostrophe. With the last flag set, only &quot; and numeric references are decoded.
// Asking for Status returns its inner markup.
TEST(GetXMLElementValue, FindsOccurrencesInsideParentsAndEnclosingElements) {
  const std::string answer =
      "<Root><StatusPage><Status><SubmissionNumber>000001</SubmissionNumber><StatusCode>ACCEPT</StatusCode></Status>"
      "<Status><SubmissionNumber>000002</SubmissionNumber><statuscode>Reject</statuscode></Status></StatusPage>"
      "<Text>A&amp;amp;B &lt;x&gt; &#37; `q` &quot;&#233;</Text><Empty/></Root>";
  EXPECT_EQ(tq::GetXMLElementValue(answer, "SubmissionNumber", "Status", "", "", 1, 2), "000002");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "StatusCode", "Status", "", "", 1, 2), "Reject");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "SubmissionNumber", "Status", "", "", 1, 3), "");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "SubmissionNumber", "", "", "", 2), "000002");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "StatusCode", "Status", "StatusPage", "", 1, 2, 1), "Reject");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Number", "GovTalkErrors", "", "", 1), "");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Empty", "", "", "", 1), "");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Text", "", "", "", 1), "A&amp;B <x> % 'q' \"\u00e9");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Text", "", "", "", 1, 1, 1, 0, 1), "A&amp;amp;B &lt;x&gt; % `q` \"\u00e9");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Status", "StatusPage", "", "", 1).substr(0, 18), "<SubmissionNumber>");
}

// After the first read the recorded position must be 8. The stop text "<Later>" hides the second
// Number. Starting at 20, which is past the first Number's start tag, the inner Number is the
// first match.
TEST(GetXMLElementValue, HonoursTheStopTextAndRecordsWhereItGot) {
  const std::string answer = "<Error><Number>1</Number><Later><Number>2</Number></Later></Error>";
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Number", "Error", "", "", 1), "1");
  EXPECT_EQ(GLO::PARSERESPONSEPOSITION, 8);
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Number", "", "", "<Later>", 2), "");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Number", "", "", "", 2), "2");
  EXPECT_EQ(tq::GetXMLElementValue(answer, "Number", "", "", "", 1, 1, 1, 20), "2");
}

// Each text is malformed or carries constructs that must not be read: an unclosed root, a second
// root, an undeclared entity, a DTD, or trailing text.
TEST(GetXMLElementValue, ReadsNothingFromAnAnswerThatIsNotWellFormedXml) {
  // Comments, CDATA and processing instructions never yield a value either.
  EXPECT_EQ(tq::GetXMLElementValue("<a><!-- <Number>1</Number> --><![CDATA[<Number>2</Number>]]><?n 3?></a>", "Number",
                                   "", "", "", 1),
            "");
  for (const char* text : {"<a><Number>1</Number>", "<a><Number>1</Number></a><b/>", "<a>&lol;<Number>1</Number></a>",
                           "<!DOCTYPE a [<!ENTITY x 'y'>]><a><Number>1</Number></a>", "<a><Number>1</Number></a>x",
                           "<html><body><Number>1</Number></body></html>"})
    EXPECT_EQ(tq::GetXMLElementValue(text, "Number", "", "", "", 1), "") << text;
}

// Escapes each markup character and % once, keeps £, and drops trailing blanks.
TEST(XMLEscape, EscapesMarkupAndPercentOnce) {
  EXPECT_EQ(tq::XMLEscape("<a>"), "&lt;a&gt;");
  EXPECT_EQ(tq::XMLEscape("50%"), "50&#37;");
  EXPECT_EQ(tq::XMLEscape("A&B 'x' \"y\" £  "), "A&amp;B &apos;x&apos; &quot;y&quot; £");
}

// Trailing blanks are removed before hashing, so "abc   " hashes as "abc".
TEST(GetMD5, GivesLowerCaseHexOfTheTextWithoutTrailingBlanks) {
  EXPECT_EQ(tq::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(tq::GetMD5("abc   "), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(tq::GetMD5("£"), tq::GetMD5("\xA3"));  // the pound sign as its one Windows-1252 byte
}

// Trailing blanks already in the text are removed before the line is added. The tag is zero-padded
// to four digits (12 becomes 0012), and the value is cut to the limit (4 gives "abcd"). Currency
// signs become codes, Æ and © each become a blank, and ë is kept.
TEST(WriteTaggedLine, CleansTheValueAndNumbersTheLine) {
  std::string text = "0001=A\r\n   ";
  tq::WriteTaggedLine(text, 6199, 10, 0, "END");
  tq::WriteTaggedLine(text, 12, 30, 0, "£5 ¥6 €7 Æ© Zoë");
  tq::WriteTaggedLine(text, 13, 4, 0, "abcdef");
  EXPECT_EQ(text, "0001=A\r\n6199=END\r\n0012=GBP5 JPY6 EUR7    Zoë\r\n0013=abcd\r\n");
}

// Only the first empty placeholder is filled, with 42 padded to 000042. Text without a placeholder
// is returned unchanged.
TEST(FillSubmissionNumber, FillsTheFirstPlaceholderWithSixDigits) {
  EXPECT_EQ(tq::FillSubmissionNumber("<a><SubmissionNumber />x<SubmissionNumber />", 42),
            "<a><SubmissionNumber>000042</SubmissionNumber>x<SubmissionNumber />");
  EXPECT_EQ(tq::FillSubmissionNumber("<a>none</a>", 42), "<a>none</a>");
}

}  // namespace
