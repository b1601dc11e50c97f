#pragma once
// Turns the HTML of a message or a feed item into plain text for searching and
// views. The program's own HTML engine provides it (it parses the HTML into a
// parse-only document); the message model only asks. Until one is registered the
// text views read HTML without its tags.
#include <QString>

class IHtmlTextConverter {
 public:
  // Fetches nothing. Any thread.
  virtual QString HtmlToText(const QString& aHTML) = 0;

 protected:
  ~IHtmlTextConverter() = default;
};

// Registers the converter for the process; null unregisters it. The converter must
// outlive every use, so it is registered at start-up and removed at shutdown.
void SetHtmlTextConverter(IHtmlTextConverter* aConverter);
IHtmlTextConverter* HtmlTextConverter();
