// The bookmark HTML file of the importer: the layout browsers export, read through
// the HTML engine's parser and written line by line.
#include <QFile>
#include <QSaveFile>

#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarkHTMLParser.h"
#include "bookmarks/uBookmarkImporter.h"
#include "i18n/uTranslations.h"
#include "resources/elements/uTextResourceElement.h"
#include "storage/core/uStorageLog.h"

namespace {

constexpr int kSlotImportedHTML = 581;

// Trims spaces and control characters at both ends.
QString TrimControls(const QString& aText) {
  qsizetype First = 0;
  qsizetype Last = aText.size();
  while (First < Last && aText.at(First).unicode() <= 0x20) ++First;
  while (Last > First && aText.at(Last - 1).unicode() <= 0x20) --Last;
  return aText.mid(First, Last - First);
}

// Names and addresses come from any import and the file is opened in browsers
// later: what HTML reserves is written as references.
QString EscapeText(const QString& aText) {
  QString Result;
  Result.reserve(aText.size());
  for (const QChar C : aText) {
    if (C == u'&') Result += QLatin1StringView("&amp;");
    else if (C == u'<') Result += QLatin1StringView("&lt;");
    else if (C == u'>') Result += QLatin1StringView("&gt;");
    else Result += C;
  }
  return Result;
}

QString EscapeAttribute(const QString& aText) {
  QString Result;
  Result.reserve(aText.size());
  for (const QChar C : aText) {
    if (C == u'&') Result += QLatin1StringView("&amp;");
    else if (C == u'"') Result += QLatin1StringView("&quot;");
    else if (C == u'<') Result += QLatin1StringView("&lt;");
    else Result += C;
  }
  return Result;
}

const TBookmarkMarkupNode* FirstLinkOrHeading(const TBookmarkMarkupNode& aDT) {
  for (const auto& Child : aDT.Children) {
    if (Child->Tag == QLatin1StringView("a") || Child->Tag == QLatin1StringView("h3")) return Child.get();
  }
  return nullptr;
}

}  // namespace

bool TBookmarkImporter::ReadFileContents() {
  FFileContents.clear();
  QFile File;
  if (!OpenBookmarkFile(FilePath(), File)) return false;
  TTextResourceElement Element(0);
  if (!Element.CopyFileStream(&File) || !Element.DecodeText()) {
    qCWarning(lcStorage) << FilePath() << "could not be decoded as text";
    return false;
  }
  FFileContents = TrimControls(Element.TextString());
  return !FFileContents.isEmpty();
}

void TBookmarkImporter::ImportHTMLBookmarks() {
  FThreadTask = IMPORT_TASK_HTML;
  bool Result = false;
  if (FHTMLParser != nullptr && ReadFileContents()) {
    const auto Body = FHTMLParser->ParseBookmarkDocument(FFileContents);
    ClearBookmarkList();
    FNewID = 1;
    int Position = 0;
    if (Body && !Terminated() &&
        AddBookmarkItem(GlobalTranslations().GetItem(kSlotImportedHTML), {}, BOOKMARK_TYPE_FOLDER, -1, Position)) {
      WalkHTMLElement(*Body, FNewID - 1);
      FBookmarkList.SortBookmarks();
      Result = true;
    }
  }
  SendImported(IMPORT_TASK_HTML, Result);
}

void TBookmarkImporter::WalkHTMLElement(const TBookmarkMarkupNode& aElement, int aParentID) {
  int Position = 0;
  int LastFolderID = 0;
  bool HasLastFolder = false;
  for (const auto& Child : aElement.Children) {
    if (Terminated()) return;
    if (Child->Tag == QLatin1StringView("dt")) {
      const TBookmarkMarkupNode* Entry = FirstLinkOrHeading(*Child);
      if (Entry == nullptr) continue;
      if (Entry->Tag == QLatin1StringView("h3")) {
        if (!AddBookmarkItem(Entry->Text, {}, BOOKMARK_TYPE_FOLDER, aParentID, Position)) return;
        LastFolderID = FNewID - 1;
        HasLastFolder = true;
        WalkHTMLElement(*Child, LastFolderID);
      } else {
        (void)AddBookmarkItem(Entry->Text, Entry->HRef, BOOKMARK_TYPE_BOOKMARK, aParentID, Position);
      }
    } else if (Child->Tag == QLatin1StringView("dl")) {
      WalkHTMLElement(*Child, aParentID);
    } else if (Child->Tag == QLatin1StringView("dd")) {
      WalkHTMLElement(*Child, HasLastFolder ? LastFolderID : aParentID);
    }
  }
}

void TBookmarkImporter::ExportHTMLBookmarks() {
  FThreadTask = EXPORT_TASK_HTML;
  bool Result = false;
  if (!FilePath().isEmpty() && FBookmarkList.Count() > 0) Result = WriteHTMLFile();
  ClearBookmarkList();
  SendExported(EXPORT_TASK_HTML, Result);
}

bool TBookmarkImporter::WriteHTMLFile() {
  FBookmarkList.SortBookmarks();
  BuildChildMap();
  QString Text;
  const auto Line = [&Text](QStringView aLine) {
    Text += aLine;
    Text += QLatin1StringView("\r\n");
  };
  Line(u"<!DOCTYPE NETSCAPE-Bookmark-file-1>");
  Line(u"<!-- This is an automatically generated file.");
  Line(u"     It will be read and overwritten.");
  Line(u"     DO NOT EDIT! -->");
  Line(u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">");
  Line(u"<TITLE>Bookmarks</TITLE>");
  Line(u"<H1>Bookmarks</H1>");
  Line(u"<DL><p>");
  WriteHTMLNodes(RootID(), 2, Text);
  Line(u"</DL><p>");
  QSaveFile File(FilePath());
  const bool Written = File.open(QIODevice::WriteOnly) && File.write("\xEF\xBB\xBF") == 3 &&
                       File.write(Text.toUtf8()) >= 0 && File.commit();
  if (!Written) qCWarning(lcStorage) << FilePath() << "could not be saved:" << File.errorString();
  return Written;
}

void TBookmarkImporter::WriteHTMLNodes(int aParentID, int aIndent, QString& aText) const {
  const QString Indent(aIndent, QLatin1Char(' '));
  for (const TCommonBookmark* Entry : ChildrenOf(aParentID)) {
    if (Terminated()) return;
    if (Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER) {
      aText += Indent + QLatin1StringView("<DT><H3 ADD_DATE=\"0\" LAST_MODIFIED=\"0\">") + EscapeText(Entry->Name()) +
               QLatin1StringView("</H3>\r\n");
      aText += Indent + QLatin1StringView("<DL><p>\r\n");
      WriteHTMLNodes(Entry->ID(), aIndent + 2, aText);
      aText += Indent + QLatin1StringView("</DL><p>\r\n");
    } else if (Entry->BookmarkType() == BOOKMARK_TYPE_BOOKMARK) {
      const auto* Web = dynamic_cast<const TBookmark*>(Entry);
      aText += Indent + QLatin1StringView("<DT><A HREF=\"") + EscapeAttribute(Web != nullptr ? Web->URI() : QString()) +
               QLatin1StringView("\" ADD_DATE=\"0\">") + EscapeText(Entry->Name()) + QLatin1StringView("</A>\r\n");
    }
  }
}
