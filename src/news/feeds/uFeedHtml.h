#pragma once
// The two forms of a feed's texts: the HTML that goes into an item page, cleaned
// of everything active, and the plain text the item list shows and feeds.db keeps.
// Both parse with the program's own HTML engine (its global tables must exist) and
// fetch nothing.
#include <QString>

// The text below BODY of aHTML as an XHTML body, tabs and line breaks made spaces
// and runs of spaces made one; false when that is empty.
[[nodiscard]] bool HTMLToPlainText(const QString& aHTML, QString& aText);

// aHTML rebuilt from an allow-list: script, style, iframe, frame, object, embed,
// form, input, meta, base and link elements go (form keeps its content), and so do
// comments and every on* attribute; a relative href or img src is resolved against
// aBaseAddress first (when given), then href keeps only http, https and mailto
// addresses, img src only http, https and data:image ones. Attribute values and
// text are written escaped. A text without "<" comes back as it is.
QString SanitizeFeedHTML(const QString& aHTML, const QString& aBaseAddress = QString());

// aAddress resolved against aBase; aAddress trimmed when it names its own scheme or
// when aBase is empty or no complete address.
QString ResolveFeedAddress(const QString& aAddress, const QString& aBase);

// Addresses a feed page may link to, and show as pictures.
bool IsAllowedFeedLink(const QString& aAddress);
bool IsAllowedFeedImage(const QString& aAddress);
