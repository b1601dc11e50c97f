#pragma once
// Where a line of text may end: at a carriage return or a space, and around any
// character of the scripts written without spaces (Thai, CJK, Hangul). The tests
// are on single UTF-16 code units; positions count from 1.
#include <QChar>
#include <QString>

bool IsCJKChar(QChar C);
// A carriage return, a space or a CJK character; tab and line feed are not.
bool IsLineBreakChar(QChar C);

// The first break opportunity at or after Start (at least 1), or 0; isCJK tells
// whether the hit is a CJK character rather than a CR or space.
int FindNextLineBreak(const QString& Text, int Start, bool& isCJK);
// The last break opportunity in the text, or 0.
int FindLastLineBreak(const QString& Text, bool& isCJK);
