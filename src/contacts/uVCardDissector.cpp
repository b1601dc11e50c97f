#include "contacts/uVCardDissector.h"

#include <QStringView>
#include <exception>
#include <vector>

#include "contacts/uContactsLog.h"
#include "foundation/uAsciiCase.h"

namespace {
bool IsNameChar(QChar aChar) {
  const char16_t c = aChar.unicode();
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
}

bool IsContinuation(QStringView aLine) { return !aLine.isEmpty() && (aLine[0] == u' ' || aLine[0] == u'\t'); }

qsizetype NameRunEnd(QStringView aLine, qsizetype aFrom) {
  while (aFrom < aLine.size() && IsNameChar(aLine[aFrom])) ++aFrom;
  return aFrom;
}

// Where the parts of one content line lie. A part that is absent has a null view.
struct TContentLineParts {
  QStringView Group;
  QStringView Name;
  QStringView Params;
  QStringView Value;
};

// The first colon at or after aFrom outside double quotes; -1 when none. A backslash
// does not escape a quote. A quote that is never closed quotes nothing: the first colon
// after it ends the parameters, as it did when the line was written from them (a line
// read as all parameters would otherwise gain a colon at every save).
qsizetype UnquotedColon(QStringView aLine, qsizetype aFrom) {
  bool quoted = false;
  qsizetype openedAt = -1;
  for (qsizetype i = aFrom; i < aLine.size(); ++i) {
    const QChar c = aLine[i];
    if (c == u'"') {
      quoted = !quoted;
      openedAt = i;
    } else if (c == u':' && !quoted) {
      return i;
    }
  }
  return quoted ? aLine.indexOf(u':', openedAt + 1) : -1;
}

TContentLineParts SplitParts(QStringView aLine) {
  TContentLineParts parts;
  qsizetype end = NameRunEnd(aLine, 0);
  if (end == aLine.size()) {
    parts.Name = aLine;
    return parts;
  }
  parts.Name = aLine.first(end);
  if (aLine[end] == u'.') {
    parts.Group = parts.Name;
    const qsizetype nameStart = end + 1;
    end = NameRunEnd(aLine, nameStart);
    parts.Name = aLine.sliced(nameStart, end - nameStart);
    if (end == aLine.size()) return parts;
  }
  if (aLine[end] == u':') {
    parts.Value = aLine.sliced(end + 1);
  } else if (aLine[end] == u';') {
    const qsizetype colon = UnquotedColon(aLine, end + 1);
    if (colon < 0) {
      parts.Params = aLine.sliced(end + 1);
    } else {
      parts.Params = aLine.sliced(end + 1, colon - end - 1);
      parts.Value = aLine.sliced(colon + 1);
    }
  }
  return parts;
}

QStringView Unquoted(QStringView aText) {
  const QStringView trimmed = aText.trimmed();
  if (trimmed.size() >= 2 && trimmed.front() == u'"' && trimmed.back() == u'"') return trimmed.sliced(1, trimmed.size() - 2);
  return trimmed;
}

// ENCODING=QUOTED-PRINTABLE (or Q, as this program writes it), or the bare word of
// older cards.
bool IsQuotedPrintable(QStringView aParams) {
  qsizetype start = 0;
  bool quoted = false;
  for (qsizetype i = 0; i <= aParams.size(); ++i) {
    if (i < aParams.size()) {
      if (aParams[i] == u'"') quoted = !quoted;
      if (aParams[i] != u';' || quoted) continue;
    }
    const QStringView piece = aParams.sliced(start, i - start);
    start = i + 1;
    const qsizetype equals = piece.indexOf(u'=');
    if (equals < 0) {
      if (SameTextAscii(piece.trimmed(), u"QUOTED-PRINTABLE")) return true;
      continue;
    }
    if (!SameTextAscii(piece.first(equals).trimmed(), u"ENCODING")) continue;
    const QStringView value = Unquoted(piece.sliced(equals + 1));
    if (SameTextAscii(value, u"QUOTED-PRINTABLE") || SameTextAscii(value, u"Q")) return true;
  }
  return false;
}

// The last character of the pieces taken together; null when all are empty.
QChar LastChar(const std::vector<QStringView>& aPieces) {
  for (auto it = aPieces.rbegin(); it != aPieces.rend(); ++it) {
    if (!it->isEmpty()) return it->back();
  }
  return {};
}

void DropLastChar(std::vector<QStringView>& aPieces) {
  for (auto it = aPieces.rbegin(); it != aPieces.rend(); ++it) {
    if (!it->isEmpty()) {
      it->chop(1);
      return;
    }
  }
}

QString Join(const std::vector<QStringView>& aPieces) {
  qsizetype length = 0;
  for (const QStringView piece : aPieces) length += piece.size();
  QString line;
  line.reserve(length);
  for (const QStringView piece : aPieces) line.append(piece);
  return line;
}
}  // namespace

bool TVCardDissector::SaveToFile(const QString& /*aFileName*/) { return false; }

bool TVCardDissector::ProcessContentLine(QStringList& /*aLines*/) { return false; }

bool TVCardDissector::LoadFromStream(QIODevice* aStream) {
  FLastError = TVCardReadError::None;
  TVCardTextFile textFile;
  const bool loaded = textFile.LoadFromStream(aStream);
  if (loaded && textFile.RawData().isEmpty()) {
    FLastError = TVCardReadError::NoData;
    return false;
  }
  return LoadText(textFile, loaded);
}

bool TVCardDissector::LoadFromFile(const QString& aFileName) {
  FLastError = TVCardReadError::None;
  if (aFileName.isEmpty()) {
    FLastError = TVCardReadError::NoData;
    return false;
  }
  TVCardTextFile textFile;
  const bool loaded = textFile.LoadFromFile(aFileName);
  // A file that cannot be read still starts a (then empty) load, as an empty one does.
  if (!loaded && textFile.LastError() == TVCardReadError::Unreadable) {
    BeginContent();
    QStringList none;
    (void)ProcessContentLine(none);
    FLastError = TVCardReadError::Unreadable;
    return false;
  }
  return LoadText(textFile, loaded);
}

bool TVCardDissector::LoadFromString(const QString& aString) {
  FLastError = TVCardReadError::None;
  TVCardTextFile textFile;
  textFile.SetAlreadyDecoded(true);
  return LoadText(textFile, textFile.LoadFromString(aString));
}

bool TVCardDissector::LoadText(TVCardTextFile& aTextFile, bool aLoaded) {
  if (!aLoaded) {
    FLastError = aTextFile.LastError();
    return false;
  }
  QStringList lines;
  if (aTextFile.DecodeText() && !SplitLines(aTextFile.TextString(), lines)) {
    FLastError = TVCardReadError::LineTooLong;
    return false;
  }
  BeginContent();
  const bool accepted = ProcessContentLine(lines);
  if (!accepted) FLastError = TVCardReadError::NoContent;
  return accepted;
}

bool TVCardDissector::SplitLines(const QString& aText, QStringList& aLines) {
  aLines.clear();
  QStringView text(aText);
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  if (nul >= 0) text = text.first(nul);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    if (end - start > kVCardMaxLineLength) {
      aLines.clear();
      return false;
    }
    aLines.append(text.sliced(start, end - start).toString());
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    start = end + 1;
  }
  return true;
}

bool TVCardDissector::UnfoldLines(QStringList& aLines) {
  const QStringList source = std::move(aLines);
  aLines.clear();
  const qsizetype count = source.size();
  std::vector<QStringView> leading;  // continuation lines before the first ordinary line
  std::vector<QStringView> pieces;
  qsizetype i = 0;
  while (i < count) {
    const QStringView line(source[i]);
    ++i;
    if (line.isEmpty()) continue;
    if (IsContinuation(line)) {
      leading.push_back(line.sliced(1));
      continue;
    }
    pieces.assign(1, line);
    int quotedPrintable = -1;  // not yet known
    for (;;) {
      // Continuation lines, also across empty lines, which are dropped.
      for (qsizetype next = i; next < count; ++next) {
        const QStringView candidate(source[next]);
        if (candidate.isEmpty()) continue;
        if (!IsContinuation(candidate)) break;
        pieces.push_back(candidate.sliced(1));
        i = next + 1;
      }
      // A soft line break of quoted-printable text: the next physical line belongs to
      // the value. The parameter text is whole by the time the value ends in "=".
      if (LastChar(pieces) != u'=' || i >= count) break;
      if (quotedPrintable < 0) quotedPrintable = IsQuotedPrintable(SplitParts(Join(pieces)).Params) ? 1 : 0;
      if (quotedPrintable == 0) break;
      DropLastChar(pieces);
      pieces.push_back(QStringView(source[i]));
      ++i;
    }
    aLines.append(Join(pieces));
  }
  QString carry = Join(leading);
  if (!carry.isEmpty()) aLines.append(std::move(carry));
  return !aLines.isEmpty();
}

bool TVCardDissector::SplitContentLine(const QString& aLine, QString& aGroup, QString& aName, QString& aParams,
                                       QString& aValue) {
  const TContentLineParts parts = SplitParts(aLine);
  aGroup = parts.Group.toString();
  aName = parts.Name.toString();
  aParams = parts.Params.toString();
  aValue = parts.Value.toString();
  return !aName.isEmpty();
}
