/*
 * Holds the content of one message being composed, with its attachments and recipients in memory,
 * and copies it between records. Initialize brings a record back to its blank state and drops the
 * attachment and recipient lists, so the Create methods have to run before those lists are used
 * again; the constructor and CopyToArticleInfo both keep that order. Attachments get their bytes
 * from a file, a stream or another item, and their description is worked out from the file name.
 * For editing, the HTML body is used when there is one, otherwise the plain text is escaped and
 * wrapped in a page.
 */
#include "editors/uArticleInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMimeDatabase>

#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"

namespace {

// The shell's type names are at most this long.
constexpr int kMaxDescriptionLength = 80;

// Prefers the process-wide table. The local one is built on the first call that finds no global
// table, and later calls may still switch to the global one.
const TEntitiesList& Entities() {
  if (GlobalEntitiesList != nullptr) return *GlobalEntitiesList;
  // The record is also used before (or without) the process-wide tables.
  static const TEntitiesList kOwnList;
  return kOwnList;
}

// The type name of an extension, as a file manager shows it: the media type's
// comment, or "XYZ File" for an extension no media type claims.
QString TypeNameOfExtension(const QString& aExtension) {
  // An extension includes its dot, so a size below 2 means no extension or a lone dot, as in
  // "name.".
  if (aExtension.size() < 2) return {};
  // MatchExtension goes by the name alone, so no file has to exist: ".pdf" is looked up as
  // "x.pdf".
  const QMimeType Type = QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + aExtension,
                                                         QMimeDatabase::MatchExtension);
  // The default type is Qt's answer for "unknown", so it counts as no match: an unclaimed ".abc"
  // becomes "ABC File".
  QString Name = Type.isValid() && !Type.isDefault() ? Type.comment()
                                                    : aExtension.mid(1).toUpper() + QStringLiteral(" File");
  return Name.left(kMaxDescriptionLength);
}

// The list takes the item over; the returned pointer is for filling it in and must not be deleted
// by the caller.
template <class T>
T* AppendNew(TFastObjectList<T>& aList) {
  auto Item = std::make_unique<T>();
  T* const Raw = Item.get();
  aList.Add(Item.release());
  return Raw;
}

// Copies every present item of aSrc to the end of aDst; an item whose copy fails is
// left out.
void AppendCopies(const TAttachmentList* aSrc, TAttachmentList& aDst) {
  if (aSrc == nullptr) return;
  for (int I = 0; I < aSrc->Count(); ++I) {
    const TAttachmentItem* const Src = (*aSrc)[I];
    if (Src == nullptr) continue;
    auto Copy = std::make_unique<TAttachmentItem>();
    if (Src->CopyToItem(Copy.get())) aDst.Add(Copy.release());
  }
}

}  // namespace

// ---------------------------------------------------------------- TAttachmentItem

void TAttachmentItem::SetFileName(const QString& aValue) {
  FFileName = aValue;
  // FileExtension reads FFileName, so the name has to be stored first.
  FDescription = TypeNameOfExtension(FileExtension());
}

QString TAttachmentItem::FileExtension() const {
  const qsizetype Dot = FFileName.lastIndexOf(QLatin1Char('.'));
  if (Dot < 0) return {};
  // A separator after the last dot means the dot belongs to a folder: "a.b/c" has no extension,
  // while "x.tar.gz" gives ".gz".
  for (qsizetype I = Dot + 1; I < FFileName.size(); ++I) {
    const QChar C = FFileName.at(I);
    if (C == QLatin1Char('/') || C == QLatin1Char('\\') || C == QLatin1Char(':')) return {};
  }
  return FFileName.mid(Dot);
}

bool TAttachmentItem::LoadFromFile(const QString& aFilePath) {
  const QFileInfo Info(aFilePath);
  if (!Info.isFile()) return false;
  QFile File(aFilePath);
  if (!File.open(QIODevice::ReadOnly)) return false;
  QByteArray Bytes = File.readAll();
  // The bytes stay in a local until the read is known to have worked, so a failure halfway leaves
  // the old data and name in place.
  if (File.error() != QFileDevice::NoError) return false;
  // The whole content replaces the old one, so a shorter file leaves no tail.
  FDataStream = std::move(Bytes);
  SetFileName(Info.fileName());
  return true;
}

bool TAttachmentItem::LoadFromStream(QIODevice* aStream) {
  if (aStream == nullptr || !aStream->isReadable()) return false;
  // A sequential stream, such as a socket, cannot be rewound, so it is read from where it stands;
  // any other is read from its start whatever its position was.
  if (!aStream->isSequential() && !aStream->seek(0)) return false;
  QByteArray Bytes = aStream->readAll();
  if (!aStream->isSequential()) static_cast<void>(aStream->seek(0));
  FDataStream = std::move(Bytes);
  return true;
}

bool TAttachmentItem::CopyToItem(TAttachmentItem* aDstItem) const {
  if (aDstItem == nullptr) return false;
  if (aDstItem == this) return true;
  // Going through SetFileName lets the destination work out its own description instead of
  // receiving a copied one.
  aDstItem->SetFileName(FFileName);
  aDstItem->FContentType = FContentType;
  aDstItem->FDataStream = FDataStream;
  return true;
}

// ---------------------------------------------------------------- TArticleInfo

TArticleInfo::TArticleInfo() {
  // Must come first: it resets the attachment and recipient lists, which would undo the Create
  // calls.
  Initialize();
  CreateAttachments();
  CreateRelAttachments();
  CreateRecipients();
}

// Defined here because the header only forward-declares TURI, and destroying its unique_ptr needs
// the full type.
TArticleInfo::~TArticleInfo() = default;

void TArticleInfo::Initialize() {
  Newsgroups.clear();
  Subject.clear();
  FromAddress.clear();
  FromName.clear();
  ReplyTo.clear();
  MessageID.clear();
  UID.clear();
  Text.clear();
  HTML.clear();
  References.clear();
  SaveFileName.clear();
  Date = 0;
  IMAPInternalDate = 0;
  ID = -1;
  EditorAction = kEditorActionNone;
  SignatureID = 0;
  FURI.reset();
  // Pointers obtained earlier from Attachments() or Recipients() dangle after these resets.
  FAttachments.reset();
  FRecipients.reset();
}

void TArticleInfo::CreateRecipients() {
  if (FRecipients)
    FRecipients->ClearAndFree();
  else
    FRecipients = std::make_unique<TRecipientList>();
}

void TArticleInfo::CreateAttachments() {
  if (!FAttachments) FAttachments = std::make_unique<TAttachmentList>();
}

void TArticleInfo::CreateRelAttachments() {
  if (!FRelAttachments) FRelAttachments = std::make_unique<TAttachmentList>();
}

bool TArticleInfo::CopyToArticleInfo(TArticleInfo& aDstInfo) const {
  // Without this test, Initialize would wipe the source before anything was copied.
  if (&aDstInfo == this) return true;
  aDstInfo.Initialize();
  aDstInfo.Newsgroups = Newsgroups;
  // This gives the destination a URI object even when the source has none; URI() then passes an
  // empty text.
  aDstInfo.SetURI(URI());
  aDstInfo.Subject = Subject;
  aDstInfo.FromAddress = FromAddress;
  aDstInfo.FromName = FromName;
  aDstInfo.ReplyTo = ReplyTo;
  aDstInfo.Date = Date;
  aDstInfo.MessageID = MessageID;
  aDstInfo.UID = UID;
  aDstInfo.ID = ID;
  aDstInfo.Text = Text;
  aDstInfo.HTML = HTML;
  aDstInfo.References = References;
  aDstInfo.EditorAction = EditorAction;
  aDstInfo.SaveFileName = SaveFileName;
  aDstInfo.SignatureID = SignatureID;
  aDstInfo.IMAPInternalDate = IMAPInternalDate;

  aDstInfo.CreateAttachments();
  AppendCopies(FAttachments.get(), *aDstInfo.FAttachments);
  // Initialize left this list alone, so copying twice into the same record adds the related parts
  // twice, whereas the attachments start from a new list.
  aDstInfo.CreateRelAttachments();
  AppendCopies(FRelAttachments.get(), *aDstInfo.FRelAttachments);

  aDstInfo.CreateRecipients();
  if (FRecipients) {
    for (int I = 0; I < FRecipients->Count(); ++I) {
      const TRecipientItem* const Src = (*FRecipients)[I];
      if (Src == nullptr || Src->Address().isEmpty()) continue;
      // Copy points into the destination's list, so the setters below fill the stored item
      // directly.
      TRecipientItem* const Copy = AppendNew(*aDstInfo.FRecipients);
      Copy->SetName(Src->Name());
      Copy->SetAddress(Src->Address());
      Copy->SetKind(Src->Kind());
    }
  }
  return true;
}

void TArticleInfo::AddAttachment(QIODevice* aStream, const QString& aName, const QString& aContentType) {
  // The list is absent after Initialize until CreateAttachments runs; an attachment added in
  // between is dropped without a report.
  if (!FAttachments) return;
  auto Item = std::make_unique<TAttachmentItem>();
  Item->SetFileName(aName);
  Item->SetContentType(aContentType);
  // A stream that cannot be read leaves an empty attachment, which the message
  // model skips like any attachment without data.
  static_cast<void>(Item->LoadFromStream(aStream));
  FAttachments->Add(Item.release());
}

QString TArticleInfo::EditorHTML() const {
  if (!HTML.isEmpty()) return HTML;
  return WrapTextAsEditorHTML(Text);
}

QString TArticleInfo::URI() const { return FURI ? FURI->URI() : QString(); }

void TArticleInfo::SetURI(const QString& aValue) {
  if (!FURI) FURI = std::make_unique<TURI>();
  FURI->SetURI(aValue);
}

QString WrapTextAsEditorHTML(const QString& aText) {
  // Only the text is escaped, before it is joined to the page, so a "<" typed by the user shows as
  // a character while the page's own tags remain markup. The pre-wrap style keeps line breaks and
  // runs of spaces without converting them.
  return QStringLiteral(
             "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
             "<html><head></head><body><span style=\"white-space:pre-wrap\">") +
         Entities().EscapeString(aText, false, true) + QStringLiteral("</span></body></html>");
}
