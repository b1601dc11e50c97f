/*
 * Holds one mail or news message as a parsed tree next to the bytes it was read from, and converts
 * it to and from the editor's record, streams and .eml files. Each successful load goes through
 * LoadFromPlainText, which clears the article, parses the text and keeps it in FSource;
 * CopyFromInfo fills the tree from a record instead and empties FSource. Saving returns FSource
 * when there is one and writes the tree only otherwise. The stream forms carry dot transparency,
 * the files do not. Viewer and editor texts are picked from the parts first, then from the
 * message's own body.
 */
#include "mail/uArticle.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

#include "editors/uArticleInfo.h"
#include "foundation/uCompression.h"
#include "foundation/uFileNames.h"

namespace {

// The zlib wrapper at zlib's default level.
constexpr int kZlibKind = 1;
// What a reader sees above a text that is no readable message.
constexpr char kUnreadableNote[] =
    "[This message could not be read as an Internet message; it is shown as it arrived.]";
// A file name on Linux holds at most this many bytes.
constexpr qsizetype kMaxFileNameBytes = 255;

// Day zero of a TDateTime, whose whole part counts days and whose fraction is the time of day.
const QDateTime& DelphiEpoch() {
  static const QDateTime kEpoch(QDate(1899, 12, 30), QTime(0, 0), Qt::LocalTime);
  return kEpoch;
}

// The value 0 means no date and gives an invalid QDateTime, which FromQDateTime turns back into 0.
// As an example, 45292.75 is 1 January 2024, and its .75 makes 64800000 milliseconds, or 18:00.
QDateTime ToQDateTime(TDateTime aValue) {
  if (aValue == 0) return {};
  const QDate Day = QDate(1899, 12, 30).addDays(static_cast<qint64>(aValue));
  const double Fraction = aValue - static_cast<qint64>(aValue);
  // The fraction counts forward from midnight even for days before the epoch, hence the absolute
  // value: -1.25 is 29 December 1899 at 06:00.
  const int Msecs = static_cast<int>(std::abs(Fraction) * 86400000.0 + 0.5);
  // Rounding can reach 86400000 just before midnight, which would wrap to 00:00 of the same day,
  // so the last millisecond of the day is the limit.
  return QDateTime(Day, QTime(0, 0).addMSecs(std::min(Msecs, 86399999)), Qt::LocalTime);
}

TDateTime FromQDateTime(const QDateTime& aValue) {
  if (!aValue.isValid()) return 0;
  // Within the years the C library converts for Qt, it converts here directly: Qt
  // reads the zone's file again at every conversion, under one lock for the
  // process, which the workers reading a mailbox's headers would all wait on.
  const qint64 Msecs = aValue.toMSecsSinceEpoch();
  const std::time_t Seconds = static_cast<std::time_t>(Msecs / 1000);
  std::tm Local{};
  // This path covers 1970 up to January 2038, where the seconds fit 32 bits; with no negative
  // value the division and the remainder above need no correction. Other moments take the slower
  // way through Qt below, which forms the same sum of days and day fraction.
  if (Msecs >= 0 && Seconds <= std::numeric_limits<qint32>::max() && ::localtime_r(&Seconds, &Local) != nullptr) {
    const QDate Day(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday);
    const qint64 InDay = (Local.tm_hour * 3600 + Local.tm_min * 60 + Local.tm_sec) * 1000LL + Msecs % 1000;
    return static_cast<double>(DelphiEpoch().date().daysTo(Day)) + static_cast<double>(InDay) / 86400000.0;
  }
  const QDateTime Converted = aValue.toLocalTime();
  const double Days = static_cast<double>(DelphiEpoch().date().daysTo(Converted.date()));
  return Days + Converted.time().msecsSinceStartOfDay() / 86400000.0;
}

// Parameters and letter case are dropped, so "Text/HTML; charset=utf-8" compares as "text/html".
QString MediaTypeOf(const QString& aContentType) {
  return aContentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

bool IsHTMLType(const QString& aContentType) { return MediaTypeOf(aContentType) == QLatin1String("text/html"); }

bool IsContainer(const mime::TMimePart& aPart) {
  return !aPart.IsAttachment && MediaTypeOf(aPart.ContentType).startsWith(QLatin1String("multipart/"));
}

// HTML read without its tags, for a process without the HTML engine's converter.
QString StripTags(const QString& aHTML) {
  static const QRegularExpression kTag(QStringLiteral("<[^>]*>"));
  QString Text = aHTML;
  Text.remove(kTag);
  // The order matters. Tags are gone before "&lt;" is decoded, so a decoded "<" is not taken for
  // the start of one, and "&amp;" comes last, so that "&amp;lt;" ends as the literal text "&lt;"
  // and not as "<".
  Text.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&quot;"), QLatin1String("\""))
      .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
  return Text;
}

// Every line break, tab and form feed is a space, runs of spaces are one space.
QString CollapseWhiteSpace(const QString& aText) {
  QString Result;
  Result.reserve(aText.size());
  bool LastSpace = false;
  for (const QChar C : aText) {
    const bool Space = C == QLatin1Char(' ') || C == QLatin1Char('\t') || C == QLatin1Char('\n') ||
                       C == QLatin1Char('\f') || C == QLatin1Char('\r');
    // Only repeats are dropped: a single space at the start or end of the text remains, and
    // ExportToPath trims it itself.
    if (Space && LastSpace) continue;
    Result += Space ? QLatin1Char(' ') : C;
    LastSpace = Space;
  }
  return Result;
}

// The date in the export name: short date with "-" between its parts, then the long
// time with "." between its parts, left out at exactly midnight.
QString ExportDateText(TDateTime aDate) {
  const QDateTime Moment = ToQDateTime(aDate);
  if (!Moment.isValid()) return {};
  const QLocale Locale;
  // The locale decides the order and the separators; 31.12.24 and 31/12/24 both end as 31-12-24.
  QString Text = Locale.toString(Moment.date(), QLocale::ShortFormat);
  Text.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('-'));
  if (Moment.time() != QTime(0, 0)) {
    QString Time = Locale.toString(Moment.time(), QLocale::LongFormat);
    Time.replace(QLatin1Char(':'), QLatin1Char('.'));
    Text += QLatin1Char(' ') + Time;
  }
  return Text;
}

// The stem cut (at a character boundary) so that stem + " (n).eml" fits a file name.
QString FitStem(const QString& aStem) {
  constexpr qsizetype kSuffixRoom = 16;  // " (" + up to 9 digits + ").eml"
  QString Stem = aStem;
  // The length is measured in UTF-8 bytes, because the limit counts bytes and one character may
  // need several. With 16 kept for the suffix, the stem may use 239.
  while (!Stem.isEmpty() && Stem.toUtf8().size() + kSuffixRoom > kMaxFileNameBytes) {
    // A character outside the basic plane takes two QChars, which must go together, or half a pair
    // would be left at the end.
    Stem.chop(Stem.size() >= 2 && Stem.at(Stem.size() - 1).isLowSurrogate() ? 2 : 1);
  }
  return Stem.trimmed();
}

// Creates the file only when no file of that name exists (aExisted tells).
bool WriteNewFile(const QString& aPath, const QByteArray& aBytes, bool& aExisted) {
  aExisted = false;
  const QByteArray Native = QFile::encodeName(aPath);
  // O_EXCL makes the test for an existing file and its creation one step, so another program
  // cannot put a file of that name in between.
  const int Handle = ::open(Native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (Handle < 0) {
    // Read straight after the failed open, before another call can change errno. Only this reason
    // lets ExportToPath go on to the next name.
    aExisted = errno == EEXIST;
    return false;
  }
  QFile File;
  // From a successful open on, File closes the descriptor; until then it is still ours, which is
  // why the failure branch closes it by hand.
  if (!File.open(Handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(Handle);
    return false;
  }
  const bool Written = File.write(aBytes) == aBytes.size() && File.flush();
  File.close();
  // A partly written file is removed, so that it is not mistaken for a whole message. aExisted
  // stays false, and the export ends there.
  if (!Written) QFile::remove(aPath);
  return Written;
}

}  // namespace

QString NewMessageID(const QString& aFromAddress) {
  // The sender's domain keeps the id unique beyond this machine; the random
  // part keeps it unique within the domain.
  QString Domain;
  for (const QChar C : aFromAddress.section(QLatin1Char('@'), -1).trimmed().toLower())
    if ((C >= QLatin1Char('a') && C <= QLatin1Char('z')) || (C >= QLatin1Char('0') && C <= QLatin1Char('9')) ||
        C == QLatin1Char('.') || C == QLatin1Char('-'))
      Domain += C;
  // Without an "@" the section above is the whole text, so "ann" would pass for a domain; such an
  // address, like one with nothing usable after the "@", gets the fallback under the reserved
  // .invalid name.
  if (!aFromAddress.contains(QLatin1Char('@')) || Domain.isEmpty()) Domain = QStringLiteral("quillmere.invalid");
  return QLatin1Char('<') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('@') + Domain +
         QLatin1Char('>');
}

QString MailboxText(const mime::TMimeAddress& aAddress) {
  if (aAddress.Name.isEmpty()) return aAddress.Address;
  if (aAddress.Address.isEmpty()) return aAddress.Name;
  return aAddress.Name + QStringLiteral(" <") + aAddress.Address + QLatin1Char('>');
}

QString AddressListText(const QList<mime::TMimeAddress>& aAddresses) {
  QStringList Items;
  for (const mime::TMimeAddress& Address : aAddresses) Items.append(MailboxText(Address));
  return Items.join(QStringLiteral(", "));
}

QList<mime::TMimeAddress> ParseAddressListText(const QString& aText) { return mime::ParseAddressList(aText); }

TDateTime TArticle::Date() const { return FromQDateTime(FMessage.Date); }

// A value of 0 leaves the message with an invalid date, which Date() reports as 0 again.
void TArticle::SetDate(TDateTime aValue) { EditMessage().Date = ToQDateTime(aValue); }

void TArticle::Clear() {
  FMessage = mime::TMimeMessage();
  FSource.clear();
  FUnreadable = false;
  UID.clear();
  FSignatureID = 0;
  FIMAPInternalDate = 0;
}

void TArticle::SetThreadHeaders(const TArticleInfo& aArticleInfo) {
  // A reply's or a forward's record holds the answered message's id and
  // references; an edited draft's holds its own id and the references it was
  // written with.
  const QString Known = aArticleInfo.MessageID.trimmed();
  // Simplifying turns folded lines and tabs into single spaces, which the search for the last
  // reference below relies on.
  const QString References = aArticleInfo.References.simplified();
  QString InReplyTo;
  // Each message starts with a fresh id; only the default case, for an edited draft, puts the
  // record's own id back.
  FMessage.MsgId = NewMessageID(aArticleInfo.FromAddress);
  switch (aArticleInfo.EditorAction) {
    case kEditorActionReply:
      // The answered message joins the end of the chain: references "<a> <b>" and id "<c>" give
      // "<a> <b> <c>", with "<c>" as In-Reply-To.
      FMessage.References = (References + QLatin1Char(' ') + Known).trimmed();
      InReplyTo = Known;
      break;
    case kEditorActionNew:
    case kEditorActionForward: FMessage.References.clear(); break;
    default:
      FMessage.References = References;
      // The last reference is the message the draft answers, so In-Reply-To can be rebuilt from
      // the list alone.
      InReplyTo = References.section(QLatin1Char(' '), -1);
      if (!Known.isEmpty()) FMessage.MsgId = Known;
      break;
  }
  if (!InReplyTo.isEmpty()) FMessage.ExtraHeaders.append({QStringLiteral("In-Reply-To"), InReplyTo});
}

// Recipients, parts and extra headers are appended to what the message holds, so the article
// should be empty when this is called. Emptying FSource matters for saving: SaveToPlainText would
// otherwise return the earlier text instead of the message built here.
bool TArticle::CopyFromInfo(const TArticleInfo& aArticleInfo, bool aAddNewsreaderHeader) {
  // The message is made here: the writer gives its text.
  FSource.clear();
  if (aAddNewsreaderHeader) {
    const QString Groups = aArticleInfo.Newsgroups.trimmed();
    // The groups stay one text, commas included; CopyToInfo joins the list with commas and so gets
    // the same text back.
    if (!Groups.isEmpty()) FMessage.NewsGroups = QStringList{Groups};
  }
  FMessage.From = {aArticleInfo.FromName, aArticleInfo.FromAddress};
  FMessage.Subject = aArticleInfo.Subject;
  FMessage.ReplyTo = ParseAddressListText(aArticleInfo.ReplyTo);
  SetDate(aArticleInfo.Date);
  FIMAPInternalDate = aArticleInfo.IMAPInternalDate;
  SetThreadHeaders(aArticleInfo);
  // A news post takes no recipients from the record: the list is read only when the newsreader
  // header is not wanted.
  if (aAddNewsreaderHeader) {
    FMessage.ExtraHeaders.append({QString::fromLatin1(kNewsreaderHeader), QString::fromLatin1(kNewsreaderName)});
  } else if (const TRecipientList* Recipients = aArticleInfo.Recipients()) {
    for (int I = 0; I < Recipients->Count(); ++I) {
      const TRecipientItem* Item = (*Recipients)[I];
      if (Item == nullptr || Item->Address().isEmpty()) continue;
      const mime::TMimeAddress Address{Item->Name(), Item->Address()};
      switch (Item->Kind()) {
        case TRecipientKind::rkTo: FMessage.To.append(Address); break;
        case TRecipientKind::rkCC: FMessage.Cc.append(Address); break;
        case TRecipientKind::rkBCC: FMessage.Bcc.append(Address); break;
      }
    }
  }

  const bool HasHTML = !aArticleInfo.HTML.isEmpty();
  const TAttachmentList* Attachments = aArticleInfo.Attachments();
  const bool HasAttachments = Attachments != nullptr && Attachments->Count() > 0;
  // aParent is an index into FMessage.Parts, with -1 for a part at the top level.
  auto AddText = [this](const QString& aType, const QString& aBody, int aParent) {
    mime::TMimePart Part;
    Part.ContentType = aType;
    Part.Body = aBody;
    Part.ParentPart = aParent;
    FMessage.Parts.append(Part);
  };
  // Four shapes are possible. Text alone is the message's body without parts; attachments make it
  // mixed; HTML makes it alternative; both together make a mixed message whose first part is an
  // alternative container for the two texts.
  if (!HasHTML && !HasAttachments) {
    FMessage.ContentType = QStringLiteral("text/plain");
    FMessage.Body = aArticleInfo.Text;
  } else if (!HasHTML) {
    FMessage.ContentType = QStringLiteral("multipart/mixed");
    AddText(QStringLiteral("text/plain"), aArticleInfo.Text, -1);
  } else if (!HasAttachments) {
    FMessage.ContentType = QStringLiteral("multipart/alternative");
    AddText(QStringLiteral("text/plain"), aArticleInfo.Text, -1);
    // HTML follows the plain text because readers of an alternative message prefer the last form
    // they can show.
    AddText(QStringLiteral("text/html"), aArticleInfo.HTML, -1);
  } else {
    FMessage.ContentType = QStringLiteral("multipart/mixed");
    AddText(QStringLiteral("multipart/alternative"), QString(), -1);
    // Taken right after the container is appended, so it is the container's index; in a message
    // without earlier parts it is 0, and both texts point to 0 as their parent.
    const int Container = static_cast<int>(FMessage.Parts.size() - 1);
    AddText(QStringLiteral("text/plain"), aArticleInfo.Text, Container);
    AddText(QStringLiteral("text/html"), aArticleInfo.HTML, Container);
  }
  if (HasAttachments) {
    for (int I = 0; I < Attachments->Count(); ++I) {
      const TAttachmentItem* Item = (*Attachments)[I];
      // An item without data makes no part.
      if (Item == nullptr || Item->DataStream().isEmpty()) continue;
      mime::TMimePart Part;
      Part.IsAttachment = true;
      Part.FileName = Item->FileName();
      Part.ContentType = Item->ContentType();
      Part.Data = Item->DataStream();
      FMessage.Parts.append(Part);
    }
  }
  return true;
}

bool TArticle::CopyToInfo(TArticleInfo& aArticleInfo, bool aCopyAttachments) const {
  aArticleInfo.FromAddress = FMessage.From.Address;
  aArticleInfo.FromName = FMessage.From.Name;
  aArticleInfo.ReplyTo = AddressListText(FMessage.ReplyTo);
  aArticleInfo.Subject = FMessage.Subject;
  aArticleInfo.Date = Date();
  aArticleInfo.MessageID = FMessage.MsgId;
  aArticleInfo.UID = UID;
  aArticleInfo.References = FMessage.References;
  aArticleInfo.Text = RawText();
  aArticleInfo.HTML = RawHTML();
  aArticleInfo.IMAPInternalDate = FIMAPInternalDate;
  aArticleInfo.Newsgroups = FMessage.NewsGroups.join(QLatin1Char(',')).trimmed();

  aArticleInfo.CreateRecipients();
  // A stored draft keeps its Cc and Bcc recipients, each under its own kind.
  const std::pair<const QList<mime::TMimeAddress>*, TRecipientKind> Lists[] = {
      {&FMessage.To, TRecipientKind::rkTo}, {&FMessage.Cc, TRecipientKind::rkCC}, {&FMessage.Bcc, TRecipientKind::rkBCC}};
  for (const auto& [List, Kind] : Lists) {
    for (const mime::TMimeAddress& Recipient : *List) {
      // Entries without an address are left out, as CopyFromInfo does in the other direction.
      if (Recipient.Address.isEmpty()) continue;
      auto Item = std::make_unique<TRecipientItem>();
      Item->SetName(Recipient.Name);
      Item->SetAddress(Recipient.Address);
      Item->SetKind(Kind);
      // release() gives the item up here; from then on the list is responsible for it.
      aArticleInfo.Recipients()->Add(Item.release());
    }
  }

  if (aCopyAttachments) {
    aArticleInfo.CreateAttachments();
    for (const mime::TMimePart& Part : FMessage.Parts) {
      if (!Part.IsAttachment) continue;
      auto Item = std::make_unique<TAttachmentItem>();
      Item->SetFileName(Part.FileName);
      Item->SetContentType(Part.ContentType);
      Item->LoadFromBytes(Part.Data);
      // A content id is what the HTML refers to when it shows a part inline, so such parts go to
      // the related list and not among the ordinary attachments.
      if (!Part.ContentID.isEmpty()) {
        aArticleInfo.CreateRelAttachments();
        aArticleInfo.RelAttachments()->Add(Item.release());
      } else {
        aArticleInfo.Attachments()->Add(Item.release());
      }
    }
  }
  return true;
}

bool TArticle::CopyFromArticle(const TArticle* aArticle) {
  if (aArticle == nullptr) return false;
  if (aArticle == this) return true;
  // Copying through the saved form gives this article a source text of its own, even when the
  // other was built from a record and had none.
  if (!LoadFromStream(aArticle->SaveAllToStream())) return false;
  // Loading clears these three, and the message text does not carry them, so they are copied only
  // afterwards.
  UID = aArticle->UID;
  FSignatureID = aArticle->FSignatureID;
  FIMAPInternalDate = aArticle->FIMAPInternalDate;
  return true;
}

// The bytes that were read come first, since writing a parsed message anew need not reproduce
// them.
QByteArray TArticle::SaveToPlainText() const {
  return !FSource.isEmpty() ? FSource : mime::WriteMessage(FMessage, true);
}

// As in SMTP and NNTP, a line that begins with a full stop gets a second one: ".sig" is stored as
// "..sig". LoadFromStream takes it off again, so the two belong together.
QByteArray TArticle::SaveAllToStream() const { return mime::AddDotTransparency(SaveToPlainText()); }

bool TArticle::LoadFromPlainText(const QByteArray& aText) {
  Clear();
  // Text that is empty or only white space counts as loaded: the article stays cleared and the
  // result is true.
  if (aText.trimmed().isEmpty()) return true;
  if (!mime::ParseMessage(aText, FMessage)) {
    // Refusing it would lose what arrived and stop whatever walks the mailbox:
    // the reader shows the text itself.
    FMessage = mime::TMimeMessage();
    FMessage.ContentType = QStringLiteral("text/plain");
    FMessage.Body = QString::fromLatin1(kUnreadableNote) + QStringLiteral("\r\n\r\n") + QString::fromUtf8(aText);
    FMessage.Defects << QStringLiteral("it cannot be read as an Internet message");
    FUnreadable = true;
  }
  // Kept for an unreadable message too, so that saving returns what arrived, without the note
  // shown above it.
  FSource = aText;
  return true;
}

bool TArticle::LoadFromStream(const QByteArray& aText) { return LoadFromPlainText(mime::RemoveDotTransparency(aText)); }

bool TArticle::LoadFromFile(const QString& aFileName) {
  QFile File(aFileName);
  if (!File.open(QIODevice::ReadOnly)) return false;
  const QByteArray Text = File.readAll();
  // readAll returns what it got before an error, so without this test a cut-off text would load as
  // a whole message.
  if (File.error() != QFileDevice::NoError) return false;
  return LoadFromPlainText(Text);
}

bool TArticle::SaveToCompressedStream(QByteArray& aDstStream) const {
  const QByteArray Text = SaveAllToStream();
  QBuffer Source;
  Source.setData(Text);
  QBuffer Target(&aDstStream);
  // Append puts the compressed bytes after whatever aDstStream already holds.
  if (!Source.open(QIODevice::ReadOnly) || !Target.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  return CompressStream(&Source, &Target, kZlibKind);
}

// An empty source loads as an empty article. A source that has bytes but decompresses to nothing
// is an error, as is one the decompression refuses; both return before the load, so the article
// keeps its former content.
bool TArticle::LoadFromCompressedStream(const QByteArray& aSrcStream) {
  QByteArray Text;
  if (!aSrcStream.isEmpty()) {
    QBuffer Source;
    Source.setData(aSrcStream);
    QBuffer Target(&Text);
    if (!Source.open(QIODevice::ReadOnly) || !Target.open(QIODevice::WriteOnly)) return false;
    if (!DecompressStream(&Source, &Target, kZlibKind, kStoredTextDecompressLimit) || Text.isEmpty()) return false;
  }
  return LoadFromStream(Text);
}

bool TArticle::ExportToPath(const QString& aPath) const {
  QString Folder = aPath;
  if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/'))) Folder += QLatin1Char('/');
  const QString Raw = FMessage.Subject + QLatin1Char(' ') + MailboxText(FMessage.From) + QLatin1Char(' ') +
                      ExportDateText(Date());
  QString Stem = SanitizeFileName(CollapseWhiteSpace(Raw)).trimmed();
  // A leading full stop would hide the file.
  while (Stem.startsWith(QLatin1Char('.'))) Stem.remove(0, 1);
  // The length is cut after the name has been cleaned, so that the final stem is what gets
  // measured.
  Stem = FitStem(Stem.trimmed());
  if (Stem.isEmpty()) Stem = QStringLiteral("message");
  const QByteArray Text = SaveToPlainText();
  if (Text.isEmpty()) return false;
  // Each name is created only when it is free, so two exports never share a file.
  constexpr int kMaxTries = 10000;
  // The names tried are "Stem.eml", "Stem (1).eml" and so on up to "Stem (9999).eml".
  for (int N = 0; N < kMaxTries; ++N) {
    const QString Name = N == 0 ? Stem + QStringLiteral(".eml")
                                : Stem + QStringLiteral(" (") + QString::number(N) + QStringLiteral(").eml");
    bool Existed = false;
    if (WriteNewFile(Folder + Name, Text, Existed)) return true;
    // When the name was free and writing still failed, another number would not help, so the
    // export gives up.
    if (!Existed) return false;
  }
  return false;
}

// Finds the first HTML part and the first other text part. With a container at 0, plain text at 1,
// HTML at 2 and an attachment at 3, it gives HTML 2 and plain 1. The result only tells whether
// there are parts at all, so callers must still test each index for -1.
bool TArticle::FindTextParts(int& aHTMLPart, int& aPlainPart) const {
  aHTMLPart = -1;
  aPlainPart = -1;
  for (int I = 0; I < FMessage.Parts.size(); ++I) {
    const mime::TMimePart& Part = FMessage.Parts.at(I);
    // A multipart container holds no text of its own: the plain body of an HTML
    // message with attachments lies inside its alternative container.
    if (Part.IsAttachment || IsContainer(Part)) continue;
    if (IsHTMLType(Part.ContentType)) {
      if (aHTMLPart < 0) aHTMLPart = I;
    } else if (aPlainPart < 0) {
      aPlainPart = I;
    }
  }
  return !FMessage.Parts.isEmpty();
}

// Unlike MediaTypeOf, this keeps the letter case as the message has it.
QString TArticle::SimpleContentType() const { return FMessage.ContentType.section(QLatin1Char(';'), 0, 0).trimmed(); }

QString TArticle::RawText() const {
  int HTMLPart = -1;
  int PlainPart = -1;
  if (FindTextParts(HTMLPart, PlainPart) && PlainPart >= 0) return FMessage.Parts.at(PlainPart).Body;
  // Reached when no plain part was found. A body that is HTML is not passed off as plain text;
  // RawHTML returns it instead.
  return IsHTMLType(FMessage.ContentType) ? QString() : FMessage.Body;
}

QString TArticle::RawHTML() const {
  int HTMLPart = -1;
  int PlainPart = -1;
  if (FindTextParts(HTMLPart, PlainPart) && HTMLPart >= 0) return FMessage.Parts.at(HTMLPart).Body;
  return IsHTMLType(FMessage.ContentType) ? FMessage.Body : QString();
}

// Prefers HTML, converted to text, over the plain part, so the result can differ from RawText for
// the same message. The message's own body counts only when neither part was found.
QString TArticle::MsgViewerText() const {
  int HTMLPart = -1;
  int PlainPart = -1;
  FindTextParts(HTMLPart, PlainPart);
  if (HTMLPart >= 0) return HtmlToText(FMessage.Parts.at(HTMLPart).Body);
  if (PlainPart >= 0) return FMessage.Parts.at(PlainPart).Body.trimmed();
  if (FMessage.Body.isEmpty()) return {};
  return IsHTMLType(FMessage.ContentType) ? HtmlToText(FMessage.Body) : FMessage.Body.trimmed();
}

// Nothing is chosen here: the body and each part that is no attachment are joined with spaces, so
// an alternative message contributes both its plain and its HTML wording.
QString TArticle::FullText() const {
  QString Text = IsHTMLType(FMessage.ContentType) ? HtmlToText(FMessage.Body) : FMessage.Body;
  for (const mime::TMimePart& Part : FMessage.Parts) {
    if (Part.IsAttachment) continue;
    Text += QLatin1Char(' ') + (IsHTMLType(Part.ContentType) ? HtmlToText(Part.Body) : Part.Body);
  }
  return Text;
}

QString TArticle::EditorHTML() const {
  const QString HTML = RawHTML();
  return !HTML.isEmpty() ? HTML : WrapTextAsEditorHTML(RawText());
}

QString TArticle::HtmlToText(const QString& aHTML) {
  if (aHTML.isEmpty()) return {};
  if (IHtmlTextConverter* Converter = HtmlTextConverter()) return Converter->HtmlToText(aHTML);
  // Collapsing comes after the tags are gone, because their removal can leave spaces side by side:
  // "a <br> b" becomes "a  b" and then "a b".
  return CollapseWhiteSpace(StripTags(aHTML));
}

QString TArticle::SenderText() const { return MailboxText(FMessage.From); }

QString TArticle::ToAddressesText() const { return AddressListText(FMessage.To); }

// Looks at the message's own body only; a multipart message with its text in parts can answer
// false here and true in HasTextMessageParts, which counts containers as well.
bool TArticle::HasBody() const { return !FMessage.Body.trimmed().isEmpty(); }

bool TArticle::HasTextMessageParts() const {
  for (const mime::TMimePart& Part : FMessage.Parts) {
    if (!Part.IsAttachment) return true;
  }
  return false;
}

bool TArticle::HasAttachments() const {
  for (const mime::TMimePart& Part : FMessage.Parts) {
    if (Part.IsAttachment) return true;
  }
  return false;
}
