/*
 * Answers a message box without waiting: the text goes to stderr and into Boxes, and the caller
 * gets Ok whatever buttons it offered.
 */
#include "XvfbScriptedDialogs.h"

#include <cstdio>

TMessageBoxResult TScriptedDialogService::MessageBox(win::HWND, const QString& aTitle, const QString& aText,
                                                     TMessageBoxIcon, TMessageBoxButtons) {
  std::fprintf(stderr, "%s: box \"%s\": %s\n", FProgram, qPrintable(aTitle), qPrintable(aText));
  Boxes << aTitle + QStringLiteral(": ") + aText;
  return TMessageBoxResult::Ok;
}
