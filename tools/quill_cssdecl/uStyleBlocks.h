#pragma once
// The declaration blocks of a style sheet, for the tools and tests that read whole
// pages: the text inside each innermost pair of braces, in source order. Comments
// are removed first; braces inside strings and escapes do not count; a block left
// open runs to the end of the text. This is no style-sheet parser: selectors,
// at-rules and their conditions are skipped, not read.
#include <QString>
#include <QStringList>

QStringList DeclarationBlocksOfSheet(const QString& aSheetText);
