/*
 * Unfolds a raw header value and rewrites neighbouring encoded words of one character set as a
 * single base64 word. JoinEncodedWords walks the words from left to right and gathers the decoded
 * bytes of a run, which it writes out once a word that does not fit, or the end of the value,
 * closes it. Text between runs is copied unchanged.
 */
#include "platform/mime/EncodedWords.h"

#include <QRegularExpression>

namespace mime {

namespace {

// The bytes an encoded word's text stands for ("B" base64, "Q" quoted-printable
// with "_" for a space).
QByteArray EncodedWordBytes(QByteArrayView aEncoding, QByteArrayView aText) {
  if (aEncoding == "B" || aEncoding == "b") return QByteArray::fromBase64(aText.toByteArray());
  QByteArray Bytes;
  for (qsizetype I = 0; I < aText.size(); ++I) {
    const char C = aText.at(I);
    if (C == '_') {
      Bytes += ' ';
    } else if (C == '=' && I + 2 < aText.size()) {
      bool Ok = false;
      const int Value = aText.sliced(I + 1, 2).toByteArray().toInt(&Ok, 16);
      if (Ok) {
        Bytes += static_cast<char>(Value);
        I += 2;
      } else {
        Bytes += C;
      }
    } else {
      Bytes += C;
    }
  }
  return Bytes;
}

}  // namespace

QByteArray JoinEncodedWords(const QByteArray& aRaw) {
  static const QRegularExpression kWord(QStringLiteral("=\\?([^?\\s]+)\\?([BbQq])\\?([^?\\s]*)\\?="));
  QByteArray Value = aRaw;
  Value.replace("\r\n", "").replace('\n', "");
  // A join needs two words, each of which starts with "=?".
  const qsizetype First = Value.indexOf("=?");
  if (First < 0 || Value.indexOf("=?", First + 2) < 0) return Value;
  const QString Text = QString::fromLatin1(Value);
  QByteArray Result;
  qsizetype Copied = 0;
  QRegularExpressionMatchIterator Words = kWord.globalMatch(Text);
  QByteArray RunCharset;
  QByteArray RunBytes;
  qsizetype RunEnd = -1;
  bool Joined = false;
  const auto CloseRun = [&] {
    if (RunEnd < 0) return;
    Result += "=?" + RunCharset + "?B?" + RunBytes.toBase64() + "?=";
    Copied = RunEnd;
    RunEnd = -1;
  };
  while (Words.hasNext()) {
    const QRegularExpressionMatch Word = Words.next();
    // A language suffix is dropped: "utf-8*en" counts as "utf-8".
    const QByteArray Charset = Word.captured(1).toLatin1().split('*').value(0);
    const QByteArray Bytes = EncodedWordBytes(Word.captured(2).toLatin1(), Word.captured(3).toLatin1());
    // RunEnd is -1 while no run is open, so it is tested before it serves as an offset.
    const bool Adjacent =
        RunEnd >= 0 && QByteArrayView(Value.constData() + RunEnd, Word.capturedStart() - RunEnd).trimmed().isEmpty();
    if (Adjacent && Charset.compare(RunCharset, Qt::CaseInsensitive) == 0) {
      RunBytes += Bytes;
      RunEnd = Word.capturedEnd();
      Joined = true;
      continue;
    }
    CloseRun();
    Result += Value.mid(Copied, Word.capturedStart() - Copied);
    RunCharset = Charset;
    RunBytes = Bytes;
    RunEnd = Word.capturedEnd();
  }
  CloseRun();
  Result += Value.mid(Copied);
  // Without a join the unfolded value is returned, so single words keep their own encoding.
  return Joined ? Result : Value;
}

}  // namespace mime
