// What the message viewer makes of the message it holds: header rows, the
// sender's picture, the body and how it reaches the engine, the attachments
// (their names, list rows and pages), inline pictures, remote content on
// request, and the save as .eml.
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <exception>

#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageTypes.h"
#include "foundation/uCompression.h"
#include "foundation/uContentType.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "mail/ui/uAttachmentPageLinks.h"
#include "mail/ui/uContactsManagerLink.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageAttachmentItem.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uViewerTabs.h"
#include "platform/mime/MimeMessage.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uScrollBoxEx.h"
#include "ui/controls/uSimpleChildPanel.h"
#include "ui/tabs/uTabSplitter.h"
#include "ui/uDrawBitmaps.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kPictureWidth = 70;
constexpr int kStripHeight = 22;
constexpr int kSplitterHeight = 5;

constexpr int kEmlFilterSlot = 648;
constexpr int kSavingTitleSlot = 398, kFileExistsSlot = 399, kReplaceSlot = 400;

// The document of an HTML body that holds nothing but blanks.
const QString kEmptyDocument = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html><head></head><body></body></html>");

// Drops the parameters before parsing, so "text/html; charset=utf-8" is read as "text/html".
// ShowMessageInfo and AddAttachmentPart both classify parts through here.
void ReadMediaType(const QString& aContentType, TContentType& aType) {
  aType.SetAsString(aContentType.section(QLatin1Char(';'), 0, 0).trimmed());
}

// XHTML has a media type of its own and is tested by its full name, so that such a part becomes
// the HTML body instead of being shown as plain text.
bool IsHTML(const TContentType& aType) {
  return aType.HTMLMIMEType() || aType.MimeTypeStr() + QLatin1Char('/') + aType.MimeSubTypeStr() ==
                                     QLatin1String("application/xhtml+xml");
}

// Joins the names as comma-separated values. A name with a blank, comma or quote is put in quotes
// and its inner quotes are doubled: a.b, my group and x"y become a.b,"my group","x""y". The loop
// variable is a copy because replace() changes it in place.
QString NewsgroupsText(const QStringList& aGroups) {
  QStringList Names;
  for (QString Name : aGroups) {
    if (Name.contains(QLatin1Char(' ')) || Name.contains(QLatin1Char(',')) || Name.contains(QLatin1Char('"')))
      Name = QLatin1Char('"') + Name.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    Names << Name;
  }
  return Names.join(QLatin1Char(','));
}

// The lines come from the message written out again as text, cut at the first empty line, which
// ends the headers. CRLF breaks are tried first, then bare LF; with neither found the whole text
// is taken as headers.
QStringList RawHeaderLines(const TArticle& aMessage) {
  const QByteArray Text = aMessage.SaveToPlainText();
  qsizetype End = Text.indexOf("\r\n\r\n");
  if (End < 0) End = Text.indexOf("\n\n");
  return QString::fromUtf8(End < 0 ? Text : Text.left(End)).split(QRegularExpression(QStringLiteral("\r?\n")));
}

// Finds the panel inside a page just added. The result is nullptr when the page is not found, is
// no TBrowserTabPage, or holds a panel of another type. A non-null result implies that aPage is
// set too, so callers need to test the result alone.
template <class TPanelType>
TPanelType* PagePanel(TViewerTabBody& aBody, int aPageID, TTabPage*& aPage) {
  int Index = -1;
  aPage = aBody.SearchPageID(aPageID, Index);
  auto* Page = dynamic_cast<TBrowserTabPage*>(aPage);
  return Page != nullptr ? dynamic_cast<TPanelType*>(Page->Panel()) : nullptr;
}

}  // namespace

bool TMessageViewer::ShowMessageInfo() {
  {
    const TCSGuard Guard(&MessageCS);
    if (!Guard || !FMessage || FHeaderInfoSbx == nullptr || FImagePanel == nullptr) return false;
  }
  // Only this thread replaces the message, so it is read here without MessageCS:
  // a document the body drops may be inside CopyCIDToStream, waiting for it.
  try {
    // Each message starts without its external content; resetting the flag lets
    // LoadExternalBtnClick reload once for the new one.
    FLoadedExternalLinks = false;
    // The attachment rows were given raw pointers to the items in FAttachmentItems, so the rows
    // are reset before the items are freed.
    FHeaderInfoSbx->ResetChildPanels();
    FAttachmentItems.clear();
    const mime::TMimeMessage& Message = FMessage->Message();
    FToChildPnl->SetPanelValue(AddressListText(Message.To));
    FFromChildPnl->SetPanelValue(MailboxText(Message.From));
    FSubjectChildPnl->SetPanelValue(Message.Subject);
    // A date of 0 counts as no date and leaves the row empty.
    FDateChildPnl->SetPanelValue(FMessage->Date() != 0 ? DateTimeToLocalStr(FMessage->Date()) : QString());
    FNewsGroupChildPnl->SetPanelValue(NewsgroupsText(Message.NewsGroups));
    FRawHeadersChildPnl->SetStrings(RawHeaderLines(*FMessage));

    FImagePanel->SetWidth(ScaleToScreen(kPictureWidth));
    UpdateAddContactButton();
    ShowSenderPicture(Message.From.Address.trimmed());

    // Without the tab controls the header area alone is filled, and that still counts as shown.
    if (FTabHeader == nullptr || FTabBody == nullptr) {
      UpdateHeaderLayout();
      return true;
    }
    // Must come before the loop, which adds the new attachment pages while it walks the parts.
    FTabBody->ClearTabs();
    // Indexes of the body candidates, -1 for none. The first HTML part wins over the first other
    // inline part, wherever they stand. With multipart/alternative, text/plain, text/html and an
    // attached picture at 0 to 3, PlainPart becomes 1 and HTMLPart 2, the body is taken from part
    // 2, and part 3 goes to AddAttachmentPart.
    int HTMLPart = -1;
    int PlainPart = -1;
    bool Attachments = false;
    // Set when a part was of a kind that gets a page, even if the page then failed to load. In a
    // nested viewer those pages are in the outermost strip, which is why the choice of tab below
    // also checks this strip's own tab count.
    bool AnyGotTab = false;
    for (int I = 0; I < Message.Parts.size(); ++I) {
      const mime::TMimePart& Part = Message.Parts.at(I);
      if (!Part.IsAttachment) {
        // Containers of nested parts carry no text of their own.
        if (Part.ContentType.trimmed().startsWith(QLatin1String("multipart/"), Qt::CaseInsensitive)) continue;
        TContentType Type;
        ReadMediaType(Part.ContentType, Type);
        if (IsHTML(Type)) {
          if (HTMLPart < 0) HTMLPart = I;
        } else if (PlainPart < 0) {
          PlainPart = I;
        }
        continue;
      }
      Attachments = true;
      // Every part is handled, also after one that got a page.
      AnyGotTab = AddAttachmentPart(Part, I) || AnyGotTab;
    }

    bool HasBodyText = false;
    // Sets HasBodyText as a side effect, which later decides the tab to open. Blank HTML is
    // replaced by a complete empty document.
    const auto LoadHTML = [&](const QString& aText) {
      const QString Trimmed = aText.trimmed();
      HasBodyText = !Trimmed.isEmpty();
      FTabBody->LoadFromHTMLMessage(HasBodyText ? Trimmed : kEmptyDocument, FMessage.get());
    };
    // The trimmed text serves for the blank test alone; the body gets the text as it is, so
    // leading blanks and empty lines survive.
    const auto LoadPlain = [&](const QString& aText) {
      HasBodyText = !aText.trimmed().isEmpty();
      FTabBody->LoadFromMessage(aText, FMessage.get());
    };
    if (HTMLPart >= 0) {
      LoadHTML(Message.Parts.at(HTMLPart).Body);
    } else if (PlainPart >= 0) {
      LoadPlain(Message.Parts.at(PlainPart).Body);
    } else {
      // No inline part qualified, as in a message without parts, so the message's own body is used
      // and its top-level content type decides how.
      TContentType Type;
      ReadMediaType(Message.ContentType, Type);
      if (IsHTML(Type))
        LoadHTML(Message.Body);
      else
        LoadPlain(Message.Body);
    }

    SizeTabStrip();
    // Any attachment that got a tab opens on it when there is no body text: the
    // last part examined alone would hide a picture behind an empty body.
    if (!HasBodyText && FTabHeader->TabInfoCount() > 1 && AnyGotTab)
      FTabHeader->ShowSecond();
    else
      FTabHeader->ShowFirst();
    FAttachmentsChildPnl->SetHiddenPanel(!Attachments);
    UpdateHeaderLayout();
    return true;
  } catch (const std::exception& E) {
    // Rows and pages filled before the exception stay as they are; the caller learns of it through
    // the false result.
    qCWarning(lcMailUi, "message viewer: the message could not be shown: %s", E.what());
    return false;
  }
}

// A lone body page needs no strip, so strip and splitter collapse to height 0. From two tabs on
// they get their scaled sizes; the strip is 22 pixels high at 96 dots per inch and 33 at 144.
void TMessageViewer::SizeTabStrip() {
  if (FTabHeader == nullptr || FTabSplitter == nullptr) return;
  if (FTabHeader->TabInfoCount() > 1) {
    FTabHeader->SetTabHeight(ScaleToScreen(kStripHeight));
    FTabHeader->SetHeight(ScaleToScreen(kStripHeight));
    // Reads the strip's new height, so it has to follow the SetHeight call above.
    FTabSplitter->SetTop(FTabHeader->Top() + FTabHeader->Height());
    FTabSplitter->SetHeight(ScaleToScreen(kSplitterHeight));
  } else {
    FTabHeader->SetTabHeight(0);
    FTabHeader->SetHeight(0);
    FTabSplitter->SetHeight(0);
  }
}

// Adds the list row for one attachment and opens a page if its kind has one. The tests run in
// order and the first match wins. True means that the kind has a page, not that the page loaded;
// false leaves the part as a list row at most.
bool TMessageViewer::AddAttachmentPart(const mime::TMimePart& aPart, int aPosition) {
  if (FAttachmentsChildPnl == nullptr) return false;
  try {
    auto Item = std::make_unique<TMessageAttachmentItem>(aPart, aPosition);
    TContentType Type;
    ReadMediaType(Item->MediaType(), Type);
    // Such a part gets no list row, but its item is kept and the tests below still apply: with the
    // extension .eml it can still open as a message.
    const bool OtherMessageType = Type.MessageMIMEType() && !Type.RFC822MIMEType();
    if (!OtherMessageType) FAttachmentsChildPnl->AddAttachmentItem(Item.get(), Item->FileName(), Item->Extension());
    // Extension and name are copied out here because the move below leaves Item null. The row's
    // pointer stays valid, since moving the unique_ptr does not move the object it owns.
    const QString Extension = Item->Extension();
    const QString Name = Item->FileName();
    FAttachmentItems.push_back(std::move(Item));

    // Every attachment page lands in the outermost viewer's strip.
    TMessageViewer* Target = MessageViewerParent() != nullptr ? MessageViewerParent() : this;
    // With a limit of 8, a viewer at level 6 may still open a message at level 7, but one at level
    // 7 may not open another. A message refused here falls through to the later tests, so an .eml
    // sent as text/plain then gets a text page.
    const bool MayNest = FNestingLevel + 1 < kMaxAttachedMessageDepth;
    if ((Type.RFC822MIMEType() || Extension == QLatin1String(".eml")) && MayNest) {
      // The level is counted from this viewer, not from Target. Target is the outermost one, so
      // counting from it would give 1 at every depth and the limit would never be reached.
      static_cast<void>(Target->AddAttachedMsgAt(aPart, false, FNestingLevel + 1));
      return true;
    }
    if (Type.ImageMIMEType()) {
      static_cast<void>(Target->AddAttachedImg(aPart, Name));
      return true;
    }
    if (Type.vCardMIMEType()) {
      static_cast<void>(Target->AddAttachedContact(aPart, Name));
      return true;
    }
    if (Type.PlainTextMIMEType() || Type.RichTextFormatMIMEType()) {
      // The message ID becomes a "mid:" address without its angle brackets and with reserved
      // characters such as the slash escaped: <a/b@host> gives mid:a%2Fb@host. Without an ID the
      // origin stays empty.
      QString Origin = FMessage ? FMessage->Message().MsgId.trimmed() : QString();
      if (Origin.startsWith(QLatin1Char('<')) && Origin.endsWith(QLatin1Char('>'))) Origin = Origin.mid(1, Origin.size() - 2);
      static_cast<void>(Target->AddAttachedTextFile(
          aPart, Name, Origin.isEmpty() ? QString() : QStringLiteral("mid:") + QString::fromLatin1(QUrl::toPercentEncoding(Origin, "@!$&'()*+,;=:"))));
      return true;
    }
    // This inflation is a trial against the size bound and its output is discarded. The page
    // receives the compressed data and inflates it again when it loads.
    if (Extension == QLatin1String(".zleml") && MayNest) {
      // A stream that inflates beyond the bound stays a plain attachment.
      QBuffer Source;
      Source.setData(aPart.Data);
      QByteArray Inflated;
      QBuffer Inflation(&Inflated);
      if (!Source.open(QIODevice::ReadOnly) || !Inflation.open(QIODevice::WriteOnly) ||
          !DecompressStream(&Source, &Inflation, 1, kMaxInflatedMessageSize))
        return false;
      static_cast<void>(Target->AddAttachedMsgAt(aPart, true, FNestingLevel + 1));
      return true;
    }
  } catch (const std::exception& E) {
    // The exception ends here, so one bad attachment does not stop ShowMessageInfo from handling
    // the parts after it.
    qCWarning(lcMailUi, "message viewer: an attachment could not be handled: %s", E.what());
  }
  return false;
}

bool TMessageViewer::AddAttachedMsg(const mime::TMimePart& aAttachment, bool aCompressed) {
  return AddAttachedMsgAt(aAttachment, aCompressed, FNestingLevel + 1);
}

bool TMessageViewer::AddAttachedMsgAt(const mime::TMimePart& aAttachment, bool aCompressed, int aLevel) {
  if (FTabHeader == nullptr || FTabBody == nullptr) return false;
  const int PageID = FTabHeader->AddPageBkg(kPageTypeMessageViewer);
  if (PageID < 0) return false;
  TTabPage* Page = nullptr;
  auto* Viewer = PagePanel<TMessageViewer>(*FTabBody, PageID, Page);
  if (Viewer == nullptr) return false;
  // Set before loading, because the new viewer reads its level when it handles the attachments of
  // its own message.
  Viewer->SetNestingLevel(aLevel);
  return Viewer->LoadFromStream(aAttachment.Data, aCompressed);
}

bool TMessageViewer::AddAttachedImg(const mime::TMimePart& aAttachment, const QString& aCaption) {
  if (FTabHeader == nullptr || FTabBody == nullptr) return false;
  const int PageID = FTabHeader->AddPageBkg(kPageTypeImageViewer);
  if (PageID < 0) return false;
  TTabPage* Page = nullptr;
  auto* Viewer = PagePanel<IImageAttachmentPanel>(*FTabBody, PageID, Page);
  if (Viewer == nullptr) return false;
  // The page hands its caption on to the viewer as the file name.
  Page->SetCustomCaption(aCaption);
  // Unlike the contact and text pages, an image page reports the result of its load to the caller.
  return Viewer->LoadFromStream(aAttachment.Data, aAttachment.ContentType.section(QLatin1Char(';'), 0, 0).trimmed());
}

// True means that the page was opened; whether the contact data could be read is not reported.
bool TMessageViewer::AddAttachedContact(const mime::TMimePart& aAttachment, const QString& aCaption) {
  if (FTabHeader == nullptr || FTabBody == nullptr) return false;
  const int PageID = FTabHeader->AddPageBkg(kPageTypeVCardViewer);
  if (PageID < 0) return false;
  TTabPage* Page = nullptr;
  auto* Viewer = PagePanel<IContactAttachmentPanel>(*FTabBody, PageID, Page);
  if (Viewer == nullptr) return false;
  Page->SetCustomCaption(aCaption);
  static_cast<void>(Viewer->LoadFromStream(aAttachment.Data));
  return true;
}

bool TMessageViewer::AddAttachedTextFile(const mime::TMimePart& aAttachment, const QString& aCaption,
                                         const QString& aOriginURL) {
  if (FTabHeader == nullptr || FTabBody == nullptr) return false;
  const int PageID = FTabHeader->AddPageBkg(kPageTypeTextAtt);
  if (PageID < 0) return false;
  TTabPage* Page = nullptr;
  auto* Viewer = PagePanel<ITextAttachmentPanel>(*FTabBody, PageID, Page);
  if (Viewer == nullptr) return false;
  Page->SetCustomCaption(aCaption);
  // File name and origin are set before the load, so the viewer already has them when the data
  // arrives.
  Viewer->SetFileName(aCaption);
  Viewer->SetOriginURL(aOriginURL);
  static_cast<void>(Viewer->LoadFromStream(aAttachment.Data));
  return true;
}

bool TMessageViewer::CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) {
  // Held during the search and the copy, since a fetching thread runs this while the main thread
  // may want to replace FMessage. On a false result both output arguments are left untouched.
  const TCSGuard Guard(&MessageCS);
  if (!Guard || !FMessage || FMessage->Message().Parts.isEmpty()) return false;
  const QList<mime::TMimePart>& Parts = FMessage->Message().Parts;
  // Searches from the end, so when two attachments share a content ID the later one is delivered.
  for (qsizetype I = Parts.size() - 1; I >= 0; --I) {
    const mime::TMimePart& Part = Parts.at(I);
    if (!Part.IsAttachment) continue;
    QString ID = Part.ContentID;
    // The header form <id> is reduced to id before comparing, so aCID has to come without
    // brackets. The comparison is case-sensitive, and a part without an ID never matches.
    if (ID.size() >= 2 && ID.startsWith(QLatin1Char('<')) && ID.endsWith(QLatin1Char('>'))) ID = ID.mid(1, ID.size() - 2);
    if (!ID.isEmpty() && ID == aCID) {
      aStream = Part.Data;
      aContentType = Part.ContentType;
      return true;
    }
  }
  return false;
}

bool TMessageViewer::ReloadWithExternalLinks() {
  {
    const TCSGuard Guard(&MessageCS);
    if (!Guard || !FMessage || FTabBody == nullptr) return false;
  }
  // Without MessageCS, as in ShowMessageInfo: the document it replaces may be
  // asking for a message part.
  FTabBody->ReloadSelectedDoc(true, FMessage.get());
  return true;
}

// Reloads at most once per shown message. The flag is set after a successful reload, so a click
// that found no message can be repeated. OnLoadExtLinks fires on every click, whether or not
// something was reloaded.
void TMessageViewer::LoadExternalBtnClick() {
  if (!FLoadedExternalLinks && ReloadWithExternalLinks()) {
    if (FTabBody != nullptr) FTabBody->Invalidate();
    FLoadedExternalLinks = true;
  }
  if (OnLoadExtLinks) OnLoadExtLinks(this);
}

void TMessageViewer::SaveBtnClick() {
  if (!HasContents()) return;
  TSaveDialog Dialog(nullptr);
  Dialog.SetFilter(GlobalTranslations().GetItem(kEmlFilterSlot) + QStringLiteral("|*.eml"));
  Dialog.SetDefaultExt(QStringLiteral("eml"));
  if (DownloadManager() != nullptr) Dialog.SetInitialDir(DownloadManager()->DownloadsDir());
  if (!Dialog.Execute(ParentFormHandle()) || Dialog.FileName().isEmpty()) return;
  // Asked before SaveToFile runs, because that truncates an existing file as soon as it opens it.
  if (QFileInfo::exists(Dialog.FileName()) &&
      !ShowQuestionMsg(GlobalTranslations().GetItem(kSavingTitleSlot),
                       GlobalTranslations().GetItem(kFileExistsSlot) + QStringLiteral("\r\n\r\n") +
                           GlobalTranslations().GetItem(kReplaceSlot)))
    return;
  if (!SaveToFile(Dialog.FileName()))
    ShowErrorMsg(GlobalTranslations().GetItem(kSavingTitleSlot), QFile(Dialog.FileName()).errorString());
}

bool TMessageViewer::SaveToFile(const QString& aFileName) {
  const TCSGuard Guard(&MessageCS);
  if (!Guard || !FMessage || aFileName.isEmpty()) return false;
  QFile File(aFileName);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qCWarning(lcMailUi, "message viewer: %s could not be written: %s", qPrintable(aFileName),
              qPrintable(File.errorString()));
    return false;
  }
  const QByteArray Text = FMessage->SaveToPlainText();
  // QFile buffers its writes, so an error such as a full disk may first appear in flush(); success
  // needs both the full byte count and the flush.
  return File.write(Text) == Text.size() && File.flush();
}

void TMessageViewer::AddContactBtnClick() {
  IContactsManagerLauncher* Launcher = ContactsManagerLauncher();
  if (Launcher == nullptr || DownloadManager() == nullptr) return;
  // The sender is copied under the lock so that MessageCS is free again while the launcher runs;
  // otherwise the fetching threads would wait in CopyCIDToStream for that long.
  mime::TMimeAddress Sender;
  {
    const TCSGuard Guard(&MessageCS);
    if (!Guard || !FMessage) return;
    Sender = FMessage->Message().From;
  }
  if (Sender.Address.trimmed().isEmpty()) return;
  TCustomForm* Form = nullptr;
  // Walks up the parents to the nearest form, which is handed to the launcher; Form stays nullptr
  // if there is none.
  for (TWinControl* Up = Parent(); Up != nullptr && Form == nullptr; Up = Up->Parent()) Form = dynamic_cast<TCustomForm*>(Up);
  if (!Launcher->Execute(Form, Sender.Name, Sender.Address.trimmed())) return;
  // The address may now be in the address book, so the button and the picture are looked up again.
  UpdateAddContactButton();
  ShowSenderPicture(Sender.Address.trimmed());
}

void TMessageViewer::ShowSenderPicture(const QString& aAddress) {
  std::unique_ptr<gfx::TImageData> Photo;
  if (DownloadManager() == nullptr || !DownloadManager()->Contacts_SearchContactPhoto(aAddress, Photo) || !Photo ||
      Photo->Empty()) {
    ShowUserImage(FUserIcon.get());
    return;
  }
  TBitmap PhotoBitmap;
  // One 32-bit value per pixel is what the copy loop writes through ScanLine, so the format is set
  // before the size and the pixels.
  PhotoBitmap.SetPixelFormat(pf32bit);
  PhotoBitmap.SetSize(Photo->Width, Photo->Height);
  for (int Y = 0; Y < Photo->Height; ++Y)
    for (int X = 0; X < Photo->Width; ++X) PhotoBitmap.ScanLine(Y)[X] = Photo->Pixel(X, Y);
  ShowUserImage(&PhotoBitmap);
}

void TMessageViewer::UpdateAddContactButton() {
  if (FFromChildPnl == nullptr) return;
  const QString Address = FMessage ? FMessage->Message().From.Address.trimmed() : QString();
  // The button is offered for a sender with an address that the contact search does not find; a
  // result of 0 or less counts as not found.
  FFromChildPnl->SetShowButton(!Address.isEmpty() && DownloadManager() != nullptr &&
                               DownloadManager()->Contacts_SearchEmail(Address) <= 0);
}

void TMessageViewer::ShowUserImage(const TBitmap* aBitmap) {
  if (FImage == nullptr) return;
  TBitmap& Picture = FImage->Picture();
  Picture.SetPixelFormat(pf32bit);
  // At least 1 by 1, so the canvas has something to paint on even while the control has no size.
  Picture.SetSize(std::max(1, FImage->Width()), std::max(1, FImage->Height()));
  Picture.Canvas().Brush().Color = PanelColor();
  // Painting the whole area first removes the previous picture, which would otherwise show beside
  // one of another shape. With no bitmap, this plain background is the result.
  Picture.Canvas().FillRect(TRect{0, 0, Picture.Width(), Picture.Height()});
  if (aBitmap != nullptr && !aBitmap->Empty())
    DrawBitmapAspectFit(const_cast<TBitmap*>(aBitmap), Picture.Canvas().Handle(),
                        TRect{0, 0, Picture.Width() - 1, Picture.Height() - 1}, false);
  FImage->PictureChanged();
}
