/*
 * Turns subjects, names, message lines and mailto: links into the strings a composer uses, and
 * error codes into the texts of message boxes. The functions keep no state between calls: each
 * builds its result from its arguments, and only the error texts also read the translation table,
 * through Slot. ReplySubject and ForwardSubject share PrefixedSubject. ParseMailToURI passes its
 * address values through Decoded and then AppendAddresses, so percent-decoding comes before the
 * split at commas.
 */
#include "editors/composers/uComposerTexts.h"

#include <QUrl>

#include "editors/composers/uMsgEditorMessages.h"
#include "i18n/uTranslations.h"

namespace {

// The longest card name kept, so that the name stays readable in the list and
// below every file system's limit.
constexpr int kMaxVCardName = 64;

constexpr char kXhtmlStrictDoctype[] =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">";
constexpr char kQuoteOpening[] = "<html><head></head><body><font face=\"Arial\" size=\"2\" color=\"black\">";
constexpr char kQuoteClosing[] = "</font></body></html>";

constexpr int kErrorCodeSlot = 200;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Only the subject's start is lowered for the comparison, so aMarker must be given in lower case.
// "RE: Hello" comes back unchanged, while "Hello" and " re: Hello" (leading blank) get the prefix.
QString PrefixedSubject(const QString& aSubject, const QString& aMarker, const QString& aPrefix) {
  return aSubject.left(aMarker.size()).toLower() == aMarker ? aSubject : aPrefix + aSubject;
}

// Appends to what the list already holds; blank pieces are dropped, so "a, ,b" adds two entries.
void AppendAddresses(const QString& aText, QStringList& aList) {
  for (const QString& Piece : aText.split(QLatin1Char(','))) {
    const QString Address = Piece.trimmed();
    if (!Address.isEmpty()) aList.append(Address);
  }
}

// Decodes %XX sequences as UTF-8; a "+" stays a plus sign and does not become a blank.
QString Decoded(const QString& aText) { return QUrl::fromPercentEncoding(aText.toUtf8()); }

}  // namespace

QString ReplySubject(const QString& aSubject) {
  return PrefixedSubject(aSubject, QStringLiteral("re:"), QStringLiteral("Re: "));
}

QString ForwardSubject(const QString& aSubject) {
  return PrefixedSubject(aSubject, QStringLiteral("fwd:"), QStringLiteral("Fwd: "));
}

QStringList QuotedMessageLines(const QStringList& aLines, const QString& aDateText, const QString& aAuthor) {
  QStringList Result;
  Result.reserve(aLines.size() + 2);
  // Doctype, opening tags and header line form one list entry, so the result has two entries more
  // than aLines.
  Result.append(QString::fromLatin1(kXhtmlStrictDoctype) + QString::fromLatin1(kQuoteOpening) +
                aDateText.toHtmlEscaped() + QStringLiteral(", ") + aAuthor.toHtmlEscaped() +
                QStringLiteral(" : <br>"));
  for (const QString& Line : aLines) Result.append(QStringLiteral("> ") + Line + QStringLiteral("<br>"));
  Result.append(QString::fromLatin1(kQuoteClosing));
  return Result;
}

QString QuotedAuthor(const QString& aFromName, const QString& aFromAddress) {
  return aFromName.isEmpty() ? aFromAddress : aFromName;
}

QString ReplyRecipientName(const QString& aFromName, const QString& aFromAddress) {
  return aFromName == aFromAddress ? QString() : aFromName;
}

QString VCardAttachmentName(const QString& aFullName) {
  QString Name;
  for (const QChar Char : aFullName) {
    // Unwanted characters are left out, not replaced: "A/B: C" becomes "AB C".
    if (Char == QLatin1Char('/') || Char == QLatin1Char('\\') || Char == QLatin1Char(':') ||
        Char.category() == QChar::Other_Control)
      continue;
    Name.append(Char);
  }
  auto Trimmable = [](QChar aChar) { return aChar == QLatin1Char('.') || aChar.isSpace(); };
  while (!Name.isEmpty() && Trimmable(Name.front())) Name.remove(0, 1);
  while (!Name.isEmpty() && Trimmable(Name.back())) Name.chop(1);
  // The cut can fall right after a blank or a dot, so the end is trimmed once more.
  if (Name.size() > kMaxVCardName) {
    Name.truncate(kMaxVCardName);
    while (!Name.isEmpty() && Trimmable(Name.back())) Name.chop(1);
  }
  // Reached for an empty name and for one made only of dropped characters, such as "...", which
  // gives "vCard.vcf".
  if (Name.isEmpty()) Name = QStringLiteral("vCard");
  return Name + QStringLiteral(".vcf");
}

TMailToFields ParseMailToURI(const QString& aURI) {
  TMailToFields Fields;
  QString Text = aURI.trimmed();
  if (Text.left(7).compare(QLatin1String("mailto:"), Qt::CaseInsensitive) == 0) Text.remove(0, 7);
  // The "?", "&" and "=" separators are looked for in the still encoded text. Decoding first would
  // let a "%26" inside a subject end its pair early.
  const qsizetype Question = Text.indexOf(QLatin1Char('?'));
  const QString Query = Question < 0 ? QString() : Text.mid(Question + 1);
  AppendAddresses(Decoded(Question < 0 ? Text : Text.left(Question)), Fields.To);
  for (const QString& Pair : Query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
    const qsizetype Equals = Pair.indexOf(QLatin1Char('='));
    const QString Name = Decoded(Equals < 0 ? Pair : Pair.left(Equals)).toLower();
    const QString Value = Equals < 0 ? QString() : Decoded(Pair.mid(Equals + 1));
    if (Name == QLatin1String("to")) {
      AppendAddresses(Value, Fields.To);
    } else if (Name == QLatin1String("cc")) {
      AppendAddresses(Value, Fields.CC);
    } else if (Name == QLatin1String("subject")) {
      // The flag tells a subject given as empty from one not given at all; the body works the same
      // way.
      Fields.Subject = Value;
      Fields.HasSubject = true;
    } else if (Name == QLatin1String("body")) {
      Fields.Body = Value;
      Fields.HasBody = true;
    }
  }
  return Fields;
}

QString EmailComposerErrorText(int aCode) {
  static const int kTextSlots[] = {316, 317, 318, 319, 320};
  // Code 2, for example, gives slot 317, then on a new line "(", slot 200, " : 2)".
  if (aCode >= 1 && aCode <= 5) {
    return Slot(kTextSlots[aCode - 1]) + QStringLiteral("\n(") + Slot(kErrorCodeSlot) + QStringLiteral(" : ") +
           QString::number(aCode) + QLatin1Char(')');
  }
  switch (aCode) {
    case kComposerErrorModified: return Slot(322) + QStringLiteral("\n\n") + Slot(323);
    case kComposerErrorAccount: return Slot(321);
    default: return {};
  }
}

// Unknown codes give an empty title, as they give an empty text above.
QString EmailComposerErrorTitle(int aCode) {
  switch (aCode) {
    case 1:
    case 5: return Slot(1044);
    case 2: return Slot(324);
    case 3: return Slot(325);
    case 4: return Slot(326);
    case kComposerErrorModified: return Slot(327);
    case kComposerErrorAccount: return Slot(1045);
    default: return {};
  }
}
