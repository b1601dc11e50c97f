#pragma once
// Long texts (addresses on error pages) cut into short lines.
#include <QString>

// Lines of 50 characters, each ended by CR LF, at most six of them; the result is
// trimmed of blanks and line breaks at both ends, and "..." follows when text was
// left over. At most 300 characters of the input appear.
QString WrapTextLines(const QString& aText);
