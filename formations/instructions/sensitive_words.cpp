/*
 * Finds which words of the sensitive-word list stand in a company name. find_sensitive_words reads
 * every SENSNAME word in BYWORD order into a list and passes it to matchSensitiveWords.
 * SensitiveWordsCache keeps the last result and calls find_sensitive_words again only when it has
 * to.
 */
#include "formations/instructions/sensitive_words.h"

#include "dictionary/tables/formation/sensname.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/storage_error.h"

namespace tq::ef {

SensitiveWords matchSensitiveWords(std::string_view name, const std::vector<std::string>& list, size_t capacity) {
  SensitiveWords out;
  if (rt::clip(name).empty()) return out;
  // Padding with spaces lets the " WORD " patterns match whole words at either end. For "Royal
  // Bank plc" and the list {BANK, ROYAL}, the target is " ROYAL BANK PLC " and words becomes
  // "BANK, ROYAL".
  const std::string target = rt::cut(" " + rt::upper(rt::clip(name)) + " ", 202);
  for (const std::string& word : list) {
    const std::string pattern = rt::upper(" " + rt::clip(word) + " ");
    if (target.find(pattern) == std::string::npos) continue;
    out.found = true;
    if (!rt::clip(out.words).empty()) out.words = rt::clip(out.words) + ",";
    out.words = rt::cut(rt::trimLeft(rt::clip(out.words) + " " + rt::upper(rt::clip(word))), capacity);
  }
  return out;
}

SensitiveWords find_sensitive_words(std::string_view name, size_t capacity) {
  if (rt::clip(name).empty()) return {};
  std::vector<std::string> list;
  SensitiveWords failed;
  const bool wasOpen = SENSNAME.isOpen();
  // A table that is already open is read without being opened or closed here.
  int rc = wasOpen ? rt::kNoError : SENSNAME.open(rt::AccessMode::ReadOnlyShared);
  if (rc == rt::kFileNotFound) return {};  // no list of words: nothing is sensitive
  if (rc != rt::kNoError) {
    failed.readFailed = true;
    failed.error = SENSNAME.errorText();
  } else {
    rc = SENSNAME.set(SNS.BYWORD);
    while (rc == rt::kNoError && (rc = SENSNAME.next()) == rt::kNoError) list.push_back(SNS.WORD.str());
    // kRecordNotAvailable is the normal end of the read. Any other code marks the read failed,
    // though the words read before it are still matched.
    if (rc != rt::kRecordNotAvailable) {
      failed.readFailed = true;
      failed.error = SENSNAME.errorText();
    }
    if (!wasOpen) SENSNAME.close();
  }
  SensitiveWords out = matchSensitiveWords(name, list, capacity);
  out.readFailed = failed.readFailed;
  out.error = failed.error;
  return out;
}

const SensitiveWords& SensitiveWordsCache::lookup(std::string_view name, size_t capacity) {
  // A failed read is never reused, so the next lookup tries SENSNAME again even for the same name.
  if (!valid_ || name_ != name || capacity_ != capacity || result_.readFailed) {
    result_ = find_sensitive_words(name, capacity);
    name_ = std::string(name);
    capacity_ = capacity;
    valid_ = true;
  }
  return result_;
}

}  // namespace tq::ef
