#pragma once
// The base of the two vCard readers: it loads and decodes the text, cuts it into raw
// lines and hands them to its descendant, which unfolds and splits them with the
// helpers here. A single card keeps the first card of the text; the file parser keeps
// every card. Values are handed on exactly as written.
#include <QString>
#include <QStringList>

#include "contacts/uVCardTextFile.h"

class QIODevice;

class TVCardDissector {
 public:
  TVCardDissector() = default;
  TVCardDissector(const TVCardDissector&) = delete;
  TVCardDissector& operator=(const TVCardDissector&) = delete;
  virtual ~TVCardDissector() = default;

  // Each load decodes the text, calls BeginContent, then hands the raw lines to
  // ProcessContentLine and returns its answer. False without calling BeginContent for
  // an empty or missing source and for one refused by the size limits (LastError says
  // which).
  [[nodiscard]] bool LoadFromStream(QIODevice* aStream);
  [[nodiscard]] bool LoadFromFile(const QString& aFileName);
  // The text is taken as already decoded.
  [[nodiscard]] bool LoadFromString(const QString& aString);
  // Writes the reader's content; the base writes nothing and answers false.
  [[nodiscard]] virtual bool SaveToFile(const QString& aFileName);

  TVCardReadError LastError() const { return FLastError; }

  // Cuts at every CR LF, lone CR and lone LF; the text ends at its first NUL. False
  // (and no lines) when a line is longer than kVCardMaxLineLength.
  [[nodiscard]] static bool SplitLines(const QString& aText, QStringList& aLines);
  // Unfolds in place: a line beginning with a space or tab continues the line before
  // it (that one character dropped), empty lines go, continuation lines at the very top
  // end up as the last line. A quoted-printable line ending in "=" (a soft line break)
  // takes the next physical line as well, without the "=". Each line is joined once
  // from its pieces. True when a line remains.
  static bool UnfoldLines(QStringList& aLines);
  // Splits one unfolded line into group, name, parameter text and value (all cleared
  // first), each as written. True when the name is not empty.
  static bool SplitContentLine(const QString& aLine, QString& aGroup, QString& aName, QString& aParams,
                               QString& aValue);

 protected:
  // Once per load, after decoding and before the lines are handed on.
  virtual void BeginContent() {}
  // The raw lines of one load; true when the content was accepted.
  virtual bool ProcessContentLine(QStringList& aLines);

 private:
  [[nodiscard]] bool LoadText(TVCardTextFile& aTextFile, bool aLoaded);

  TVCardReadError FLastError = TVCardReadError::None;
};
