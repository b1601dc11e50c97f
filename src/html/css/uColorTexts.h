#pragma once
// The one reader of colours written in documents: colour attributes of the element
// classes and colour values of the declaration reader both come here (through
// TDocumentProcessor::StrToColor, which adds the document's mode). Pure apart from the
// fixed system-colour table; any thread.
#include <QString>

#include "foundation/uRecordTypes.h"

// "#" with three or six hexadecimal digits, "rgb(r, g, b)" with integers or
// percentages, a colour name, "transparent", "invert" or a system colour name; in a
// loose-mode document also three or six hexadecimal digits without "#". ASCII letter
// case is ignored; nothing is trimmed. 0x1FFFFFFF (none) for anything else, the
// empty text included. An rgb() component above 255 counts as 255.
TColor StrToColor(const QString& TempString, bool aIsDocModeLoose);

// The colour behind a system colour code (0x40000000 to 0x5B000000), taken from the
// classic desktop scheme so that a page looks the same on every desktop; any other
// value unchanged.
TColor SystemColorOfCode(TColor aCode);
