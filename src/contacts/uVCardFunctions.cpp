/*
 * Turns escaped value text into plain lines and plain lines back into escaped text. Reading goes
 * item by item and character by character; a finished line passes through AddLine, where
 * quoted-printable decoding takes place after unescaping. Writing escapes each line first and
 * joins afterwards. Nothing is shared between calls, so results live only in the caller's lists.
 */
#include "contacts/uVCardFunctions.h"

#include "foundation/uCodePages.h"
#include "foundation/uEncodings.h"

namespace {
// Appends exactly one line per call, so a line that fails to decode still keeps its place in the
// list.
void AddLine(QStringList& aLines, const QString& aLine, bool aDecodeQP, int aQPCodePage) {
  QString decoded;
  if (aDecodeQP && VCardDecodeQPLine(aLine, aQPCodePage, decoded)) {
    aLines.append(decoded);
  } else {
    aLines.append(aLine);
  }
}
}  // namespace

// Decoding goes through a byte string because the code page applies to the whole byte sequence:
// one character may span several =XX groups. aText is untouched on failure.
bool VCardDecodeQPLine(const QString& aLine, int aCodePage, QString& aText) {
  QString byteString;
  if (!QPDecodeToByteString(aLine, byteString)) return false;
  aText = VCardDecodeBytes(ByteStringToBytes(byteString), aCodePage);
  return true;
}

// Example: a\,b\nc gives the two lines "a,b" and "c". Since decoding comes after unescaping, a
// backslash or comma that arises from =5C or =2C is plain text and not an escape.
bool VCardUnescapeLines(const QString& aValue, QStringList* aLines, bool aDecodeQP, int aQPCodePage) {
  if (aValue.isEmpty() || aLines == nullptr) return false;
  aLines->clear();
  QString line;
  const qsizetype count = aValue.size();
  for (qsizetype i = 0; i < count; ++i) {
    const QChar c = aValue[i];
    if (c != u'\\') {
      line += c;
      continue;
    }
    if (++i >= count) break;  // a backslash at the very end is dropped
    const QChar next = aValue[i];
    if (next == u',' || next == u';' || next == u'\\') {
      line += next;
    } else if (next == u'n' || next == u'N') {
      AddLine(*aLines, line, aDecodeQP, aQPCodePage);
      line.clear();
    }
  }
  // The text after the last break: "a\n" yields the one line "a", while "\n\n" yields two empty
  // lines, as each break adds its line even when empty.
  if (!line.isEmpty()) AddLine(*aLines, line, aDecodeQP, aQPCodePage);
  return !aLines->isEmpty();
}

bool VCardUnescapeItems(const QStringList* aItems, QStringList* aLines, bool aDecodeQP, int aQPCodePage) {
  if (aItems == nullptr || aLines == nullptr) return false;
  aLines->clear();
  QStringList lines;
  for (const QString& item : *aItems) {
    if (item.isEmpty()) continue;
    // VCardUnescapeLines clears its list itself, so one buffer serves every item without carrying
    // lines over.
    if (VCardUnescapeLines(item, &lines, aDecodeQP, aQPCodePage)) aLines->append(lines);
  }
  return !aLines->isEmpty();
}

// Copies the stretches between special characters in one piece each. For a,b;c the runs are "a",
// "b" and "c", giving a\,b\;c; runStart is the first character not copied yet.
QString VCardEscapeText(const QString& aText) {
  QString escaped;
  // Room for one escape per eight characters (40 characters reserve 45); more escapes just make
  // the string grow.
  escaped.reserve(aText.size() + aText.size() / 8);
  qsizetype runStart = 0;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const QChar c = aText[i];
    if (c != u',' && c != u';' && c != u'\\') continue;
    escaped.append(QStringView(aText).sliced(runStart, i - runStart));
    escaped += u'\\';
    escaped += c;
    runStart = i + 1;
  }
  escaped.append(QStringView(aText).sliced(runStart));
  return escaped;
}

QString VCardEscapeLines(const QStringList* aLines) {
  if (aLines == nullptr) return {};
  QString text;
  for (qsizetype i = 0; i < aLines->size(); ++i) {
    // The separator is added after escaping, otherwise its own backslash would be doubled and read
    // back as text instead of a line break.
    if (i > 0) text += QStringLiteral("\\n");
    text += VCardEscapeText(aLines->at(i));
  }
  return text;
}

void VCardSetEscapedLines(const QStringList* aLines, QStringList* aList) {
  if (aLines == nullptr || aList == nullptr) return;
  // Built before the clear, so aLines and aList may be the same list.
  const QString escaped = VCardEscapeLines(aLines);
  aList->clear();
  aList->append(escaped);
}
