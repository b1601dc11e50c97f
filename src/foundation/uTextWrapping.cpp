/*
 * Cuts the text into slices by position, not at word ends, then trims the joined result once.
 */
#include "foundation/uTextWrapping.h"

namespace {

constexpr qsizetype kLineLength = 50;
constexpr int kMaxLines = 6;

}  // namespace

QString WrapTextLines(const QString& aText) {
  QString Result;
  qsizetype Pos = 0;
  for (int Line = 0; Line < kMaxLines && Pos < aText.size(); ++Line) {
    Result += QStringView(aText).mid(Pos, kLineLength);
    Result += QStringLiteral("\r\n");
    Pos += kLineLength;
  }
  qsizetype Start = 0;
  qsizetype End = Result.size();
  while (Start < End && Result[Start].unicode() <= u' ') ++Start;
  while (End > Start && Result[End - 1].unicode() <= u' ') --End;
  Result = Result.mid(Start, End - Start);
  // After six slices Pos is 300: a text of 300 characters gets no dots, one of 301 does.
  if (Pos < aText.size()) Result += QStringLiteral("...");
  return Result;
}
