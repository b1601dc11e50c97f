#pragma once
// RTF in and out of the rich edit. The writer speaks the vocabulary the program's
// RTF reader knows: the font and colour tables, paragraphs with their alignment,
// bold, italic, underline, strike-out, font, size and colour runs, Unicode
// characters as \u with a "?" fallback, and bullets as \pn groups. The reader
// goes through the RTF node tree and its processing pass, so the editor shows
// what the HTML conversion of the same text shows.
#include <QString>

class TRichEdit;

// Replaces the content; the undo history and the wave layer start anew.
void LoadRichEditRTF(TRichEdit& aEdit, const QString& aRTFString);
QString SaveRichEditRTF(const TRichEdit& aEdit);
