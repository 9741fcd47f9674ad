#pragma once
// The rich-text box of the Qt backend: a QTextEdit whose value is RTF, mapped
// to and from the document model of runtime/richtext. It reports its text
// (EVENT_ACCEPTED with the RTF) as it changes and its caret and selection
// (EVENT_CARETMOVED) as they move.
#include <functional>
#include <string>

#include <QTextEdit>

#include "runtime/richtext/document.h"

class QTextDocument;

namespace rt::ui::qt {

// Fills a QTextDocument from the model, and reads the model back from it.
void documentToQt(const rt::richtext::Document& doc, QTextDocument& out);
rt::richtext::Document documentFromQt(const QTextDocument& doc);

class RichTextBox final : public QTextEdit {
 public:
  using Post = std::function<void(int code, long long param, const std::string& text)>;
  RichTextBox(QWidget* parent, Post post);
  // Shows a value the procedure set; a value the box itself reported is not applied again.
  void setValue(const std::string& rtf);
  // Selects from `anchor` to `caret` (positions of the model) as the
  // procedure asked; not reported back.
  void selectText(size_t anchor, size_t caret);

 private:
  void report();
  void reportCaret();  // EVENT_CARETMOVED in positions of the model
  Post post_;
  std::string last_;
  bool applying_ = false;
};

}  // namespace rt::ui::qt
