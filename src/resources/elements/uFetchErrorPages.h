#pragma once
// The pages a fetch child thread gives a document in place of one it could not
// fetch: the connection error with its text, and an HTTP error status with its
// reason. Every text from outside (error messages that quote a server or an
// address) is escaped here; the pages add their own line breaks and markup.
#include <QString>

// The page of a failed connection: the title "Connection error" and the text, whose
// lines each become one line of the page. Empty when the page cannot be made.
QString BuildErrorPage(const QString& aText, bool aDefaultStyle);
// The page of an HTTP error status: its reason in the current language and, in
// small print, "Error code : " and the number.
QString BuildHTTPErrorPage(int aCode, bool aDefaultStyle);
