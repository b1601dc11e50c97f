#include "resources/elements/uAQResourceElement.h"

#include <QXmlStreamReader>
#include <new>

#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourcesLog.h"

namespace {
constexpr int kSlotFeed = 5;
}  // namespace

bool ReadSuggestionsXML(const QString& aText, QStringList& aSuggestions) {
  QStringList Found;
  QXmlStreamReader Reader(aText);
  // Depth 1 is the root, 2 its children, 3 their children.
  int Depth = 0;
  bool InSuggestion = false;
  // The first child node of the current suggestion element was seen: only it counts.
  bool FirstChildSeen = false;
  while (!Reader.atEnd()) {
    switch (Reader.readNext()) {
      case QXmlStreamReader::DTD:
        // No answer of a suggestion service needs one, and its entities are the
        // one way a small answer could grow into a huge text.
        return false;
      case QXmlStreamReader::StartElement:
        ++Depth;
        if (Depth == 1) {
          if (Reader.name().compare(QLatin1String("toplevel"), Qt::CaseInsensitive) != 0) return false;
        } else if (Depth == 2) {
          InSuggestion = Reader.name().compare(QLatin1String("CompleteSuggestion"), Qt::CaseInsensitive) == 0;
          FirstChildSeen = false;
        } else if (Depth == 3 && InSuggestion && !FirstChildSeen) {
          FirstChildSeen = true;
          const QString Data = Reader.attributes().value(QLatin1String("data")).toString();
          if (!Data.isEmpty()) Found.append(Data);
        }
        break;
      case QXmlStreamReader::EndElement:
        if (Depth == 2) InSuggestion = false;
        --Depth;
        break;
      case QXmlStreamReader::Characters:
        // Text before the first element child is itself the first child, which
        // has no attributes; white space between elements is no node.
        if (Depth == 2 && InSuggestion && !Reader.isWhitespace()) FirstChildSeen = true;
        break;
      case QXmlStreamReader::Comment:
      case QXmlStreamReader::ProcessingInstruction:
        if (Depth == 2 && InSuggestion) FirstChildSeen = true;
        break;
      default: break;
    }
  }
  if (Reader.hasError() || Found.isEmpty()) return false;
  aSuggestions.append(Found);
  return true;
}

QString TAQResourceElement::GetDefaultFileName() const {
  const TURI* Base = BaseURI();
  const QString HostName = Base != nullptr ? Base->Host() : QString();
  const QString Word = GlobalTranslations().GetItem(kSlotFeed);
  return HostName.isEmpty() ? Word : HostName + QLatin1Char('_') + Word;
}

bool TAQResourceElement::GetIsExpectedContentType() const {
  const TContentType* Type = ContentTypeObject();
  return Type != nullptr && (Type->NoneMIMEType() || Type->XMLMIMEType());
}

void TAQResourceElement::ProcessElement() {
  bool Read = false;
  try {
    Read = GetIsExpectedContentType() && DecodeText() && ReadSuggestionsXML(TextString(), FSuggestions);
    if (Read && SuggestionsMgrObj != nullptr) SuggestionsMgrObj->Suggestions_CopyToSuggestions(FQuery, FSuggestions);
  } catch (const std::bad_alloc&) {
    // An answer too large to read is a failed answer; the panel hears of it all the same.
    qCWarning(lcResources).noquote() << "a suggestions answer of" << TextString().size()
                                     << "characters could not be read";
    Read = false;
  }
  SetProcessed(Read);
  OwnerSetCompleted();
  if (SuggestionsMgrObj != nullptr) SuggestionsMgrObj->Suggestions_SendRemoveResource(ID());
}

void TAQResourceElement::OwnerSetCompleted() {
  if (Stopping()) return;
  if (FPanelHandle != 0)
    win::PostMessage(FPanelHandle, WEB_SUGGESTIONS_READY, static_cast<win::WPARAM>(static_cast<quint32>(ID())), 0);
  // A question whose fetch failed is never processed: it asks for its removal here,
  // or the list of questions in flight would keep it for the rest of the run.
  const quint8 Current = Status();
  if (SuggestionsMgrObj != nullptr && Current >= RES_STATUS_DOWNLOAD_ERROR && Current != RES_STATUS_PROCESSING_ERROR)
    SuggestionsMgrObj->Suggestions_SendRemoveResource(ID());
}
