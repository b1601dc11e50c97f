#pragma once
// The plain text of an HTML text, as the mail and news views search and show it:
// the HTML is parsed into a parse-only document of the program's own engine
// (which adds the implied HTML, HEAD and BODY), and the text nodes below BODY are
// joined in document order with their white space folded. Nothing is fetched. The
// engine's global tables must exist.
#include <QString>

#include "foundation/uHtmlTextConverter.h"

// Empty for an empty text. The result is not trimmed.
QString HtmlToPlainText(const QString& aHTML);

class THtmlTextConverter final : public IHtmlTextConverter {
 public:
  QString HtmlToText(const QString& aHTML) override { return HtmlToPlainText(aHTML); }
};
