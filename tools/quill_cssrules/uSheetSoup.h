#pragma once
// Random style-sheet text for robustness tests: rules with selectors of every kind
// (very long ones too), declarations, unbalanced braces, quotes and brackets, stray
// and misspelt at-rules, @media blocks nested deep or left open, @import statements,
// escapes (cut off, huge and surrogate code points), comments (unterminated too),
// "<!--" and "-->", and character references of every kind. The same seed gives the
// same text on every machine.
#include <QString>
#include <QtGlobal>

// About aLength UTF-16 units of sheet text.
QString MakeSheetSoup(quint64 aSeed, int aLength);
