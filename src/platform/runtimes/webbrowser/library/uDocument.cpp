/*
 * Answers a host's questions about a page from a JSON fixture plus a few fields held apart: title,
 * source, frames and scroll position. Update replaces parts of that state as the page's script
 * gathers them, and the getters read whatever stands at the time of the call. Scrolling, focus,
 * commands and a loaded source also go to the attached page if it still exists; without one they
 * are only kept or logged. Elements and event objects are built afresh on request and hold copies
 * of their facts, so a later Update does not change those already handed out.
 */
#include "platform/runtimes/webbrowser/library/uDocument.h"

#include <QJsonArray>

namespace webbrowser::runtime {

namespace {

// Bounds both how many elements a hit test looks at and how long a parent chain may grow.
constexpr qsizetype kMaxElements = 4096;
// The highest command id accepted, itself included: QueryStatus and Exec both take 0 to 64.
constexpr std::uint32_t kLastBrowserCommand = 64;

// Hands out a newly allocated copy of the text. Empty text comes back as a null pointer with S_OK,
// so callers must accept null on success; null with E_OUTOFMEMORY means the allocation failed.
HRESULT Give(const QString& aText, LPWSTR* aOut) {
  if (!aOut) return com::E_POINTER;
  *aOut = aText.isEmpty() ? nullptr : com::TaskMemText(aText);
  return aText.isEmpty() || *aOut ? com::S_OK : com::E_OUTOFMEMORY;
}

QString Text(const QJsonObject& aObject, const char* aKey) { return aObject.value(QLatin1String(aKey)).toString(); }

// One element with a strong reference to its parent, so a caller holding a leaf keeps its whole
// ancestor chain alive. References run only upwards, which leaves no cycle to break.
class TElement final : public com::TComObject<TElement, IHTMLElement> {
 public:
  TElement(QJsonObject aElement, com::TComPtr<IHTMLElement> aParent)
      : fElement(std::move(aElement)), fParent(std::move(aParent)) {}

  HRESULT get_tagName(LPWSTR* aTag) override { return Give(Text(fElement, "tag").toUpper(), aTag); }
  HRESULT get_parentElement(IHTMLElement** aParent) override {
    if (!aParent) return com::E_POINTER;
    *aParent = com::TComPtr<IHTMLElement>(fParent).Detach();
    // The copy made above gives the caller a reference of its own. A root element answers null
    // with S_FALSE.
    return *aParent ? com::S_OK : com::S_FALSE;
  }
  HRESULT get_href(LPWSTR* aHref) override { return Give(Text(fElement, "href"), aHref); }
  HRESULT get_src(LPWSTR* aSrc) override { return Give(Text(fElement, "src"), aSrc); }
  HRESULT get_type(LPWSTR* aType) override { return Give(Text(fElement, "type"), aType); }
  HRESULT get_data(LPWSTR* aData) override { return Give(Text(fElement, "data"), aData); }
  HRESULT get_backgroundImage(LPWSTR* aValue) override {
    const QString value = Text(fElement, "backgroundImage");
    // An element without a background reads "none", as a computed CSS style does, rather than
    // null.
    return Give(value.isEmpty() ? QStringLiteral("none") : value, aValue);
  }

 private:
  const QJsonObject fElement;
  const com::TComPtr<IHTMLElement> fParent;
  TLiveObject fLive;
};

class TEventObject final : public com::TComObject<TEventObject, IHTMLEventObj> {
 public:
  explicit TEventObject(QJsonObject aEvent) : fEvent(std::move(aEvent)) {}

  HRESULT QueryInterface(REFIID aIid, void** aObject) override {
    // IDispatch is only a base of the listed interface, so its id is answered here before the
    // template's own lookup.
    if (aIid == IDispatch::kIid) {
      if (!aObject) return com::E_POINTER;
      *aObject = static_cast<IDispatch*>(this);
      AddRef();
      return com::S_OK;
    }
    return TComObject::QueryInterface(aIid, aObject);
  }
  // An id is the name's place in kNames plus one, so "errorCode" at index 3 gets 4; Invoke
  // subtracts the one again. Reordering kNames changes the ids.
  HRESULT GetIDOfName(LPCWSTR aName, DISPID* aDispId) override {
    if (!aName || !aDispId) return com::E_POINTER;
    const QString name = QString::fromUtf16(aName);
    // A property the page's event does not carry is one the event object does not know.
    for (int i = 0; i < kNames.size(); ++i) {
      if (name.compare(kNames[i], Qt::CaseInsensitive) == 0 && fEvent.contains(kNames[i])) {
        *aDispId = i + 1;
        return com::S_OK;
      }
    }
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant*, std::int32_t, TVariant* aResult) override {
    // The flags must equal DISPATCH_PROPERTYGET exactly; a combination with another flag is
    // refused.
    if (aFlags != DISPATCH_PROPERTYGET || aDispId < 1 || aDispId > kNames.size()) return DISP_E_MEMBERNOTFOUND;
    const QJsonValue value = fEvent.value(kNames[aDispId - 1]);
    // Numbers go out as integers and the rest as text, so a property the event lacks reads as
    // empty text here, although GetIDOfName would not have named it.
    if (aResult) *aResult = value.isDouble() ? TVariant::I4(value.toInt()) : TVariant::Text(value.toString());
    return com::S_OK;
  }

 private:
  inline static const QStringList kNames{QStringLiteral("errorLine"), QStringLiteral("errorCharacter"),
                                         QStringLiteral("errorMessage"), QStringLiteral("errorCode"),
                                         QStringLiteral("errorUrl")};
  const QJsonObject fEvent;
  TLiveObject fLive;
};

}  // namespace

TDocument::TDocument(QString aUrl, QString aTitle, QJsonObject aFixture)
    : fUrl(std::move(aUrl)), fTitle(std::move(aTitle)), fFixture(std::move(aFixture)) {
  // Save reads fSource, not the fixture, so the fixture's source is taken over here. A title or
  // frames inside the fixture are not picked up this way; they come through the title argument and
  // AddFrame.
  fSource = Text(fFixture, "source").toUtf8();
}

// Parts are replaced whole, not merged: metrics holding only scrollTop drop the earlier
// clientWidth. Parts that aFacts does not name stay as they were. Title, source and frames are
// matched before the null test, so a null there empties the field instead of removing a fixture
// entry.
void TDocument::Update(const QJsonObject& aFacts) {
  for (auto part = aFacts.begin(); part != aFacts.end(); ++part) {
    if (part.key() == QLatin1String("title"))
      fTitle = part.value().toString();
    else if (part.key() == QLatin1String("source"))
      fSource = part.value().toString().toUtf8();
    else if (part.key() == QLatin1String("frames"))
      UpdateFrames(part.value().toArray());
    else if (part.value().isNull())
      fFixture.remove(part.key());
    else
      fFixture.insert(part.key(), part.value());
  }
  // The page's own position now stands.
  if (aFacts.contains(QLatin1String("metrics"))) {
    fScrollX = 0;
    fScrollY = 0;
  }
}

// Runs recursively through Update, so frames within frames are built too. The new documents get no
// page attached, so scrolling or focusing one is only logged. A frame document a caller still
// holds lives on but is no longer updated.
void TDocument::UpdateFrames(const QJsonArray& aFrames) {
  fFrames.clear();
  for (const QJsonValue& each : aFrames) {
    const QJsonObject facts = each.toObject();
    auto frame = com::MakeComObject<TDocument>(facts.value(QLatin1String("url")).toString(), QString(), QJsonObject());
    frame->Update(facts);
    fFrames.push_back(std::move(frame));
  }
}

// Matches names without regard to case; the ids 1 and 2 are the ones Invoke tests for.
HRESULT TDocument::GetIDOfName(LPCWSTR aName, DISPID* aDispId) {
  if (!aName || !aDispId) return com::E_POINTER;
  const QString name = QString::fromUtf16(aName);
  if (name.compare(QLatin1String("title"), Qt::CaseInsensitive) == 0) {
    *aDispId = 1;
  } else if (name.compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0) {
    *aDispId = 2;
  } else {
    return DISP_E_UNKNOWNNAME;
  }
  return com::S_OK;
}

HRESULT TDocument::Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant*, std::int32_t, TVariant* aResult) {
  if (aFlags != DISPATCH_PROPERTYGET || (aDispId != 1 && aDispId != 2)) return DISP_E_MEMBERNOTFOUND;
  if (aResult) *aResult = TVariant::Text(aDispId == 1 ? fTitle : fUrl);
  return com::S_OK;
}

HRESULT TDocument::get_title(LPWSTR* aTitle) { return Give(fTitle, aTitle); }

HRESULT TDocument::get_URL(LPWSTR* aUrl) { return Give(fUrl, aUrl); }

HRESULT TDocument::get_baseUrl(LPWSTR* aBaseUrl) { return Give(Text(fFixture, "baseUrl"), aBaseUrl); }

HRESULT TDocument::get_selectionType(LPWSTR* aType) {
  const QString type = Text(fFixture.value(QLatin1String("selection")).toObject(), "type");
  // A page without a gathered selection answers "None", not null text.
  return Give(type.isEmpty() ? QStringLiteral("None") : type, aType);
}

HRESULT TDocument::get_selectionText(LPWSTR* aText) {
  const QJsonObject selection = fFixture.value(QLatin1String("selection")).toObject();
  // Only a selection of type "Text" gives its text; another type yields null with S_OK even if the
  // fixture carries text.
  return Give(Text(selection, "type") == QLatin1String("Text") ? Text(selection, "text") : QString(), aText);
}

HRESULT TDocument::get_bodyText(LPWSTR* aText) {
  const HRESULT result = Give(Text(fFixture, "bodyText"), aText);
  // S_FALSE tells a page without a body from one whose body is empty: both give a null pointer,
  // but the empty one answers S_OK.
  return com::Succeeded(result) && !fFixture.contains(QLatin1String("bodyText")) ? com::S_FALSE : result;
}

// Builds the element with all its ancestors. If element 2 has parent 1, and 1 has parent 0, which
// names none, the walk visits 2, 1, 0 and prepending makes the chain 0, 1, 2; each new element
// then takes the one before as its parent, and the last is handed out. The caller must pass a
// non-null aElement.
HRESULT TDocument::ElementAt(qsizetype aIndex, IHTMLElement** aElement) const {
  const QJsonArray elements = fFixture.value(QLatin1String("elements")).toArray();
  // The chain from the root down, so that each element holds its parent; a parent
  // index that loops or points nowhere ends the chain.
  QList<qsizetype> chain;
  for (qsizetype at = aIndex; at >= 0 && at < elements.size() && !chain.contains(at) && chain.size() < kMaxElements;
       at = elements.at(at).toObject().value(QLatin1String("parent")).toInteger(-1))
    chain.prepend(at);
  com::TComPtr<IHTMLElement> element;
  for (const qsizetype at : chain)
    element = com::TComPtr<IHTMLElement>::Attach(
        com::MakeComObject<TElement>(elements.at(at).toObject(), element).Detach());
  *aElement = element.Detach();
  return *aElement ? com::S_OK : com::S_FALSE;
}

HRESULT TDocument::elementFromPoint(std::int32_t aX, std::int32_t aY, IHTMLElement** aElement) {
  if (!aElement) return com::E_POINTER;
  *aElement = nullptr;
  const QJsonArray elements = fFixture.value(QLatin1String("elements")).toArray();
  // The last element drawn at the point is the one on top.
  for (qsizetype i = std::min(elements.size(), kMaxElements) - 1; i >= 0; --i) {
    const QJsonArray rect = elements.at(i).toObject().value(QLatin1String("rect")).toArray();
    // An element without a full rectangle cannot be hit, though it can still be an ancestor in a
    // chain.
    if (rect.size() != 4) continue;
    const int x = rect.at(0).toInt(), y = rect.at(1).toInt(), w = rect.at(2).toInt(), h = rect.at(3).toInt();
    // Left and top edges are inside, right and bottom outside: [10, 20, 100, 50] covers x 10 to
    // 109 and y 20 to 69. A zero width or height is never hit.
    if (aX >= x && aX < x + w && aY >= y && aY < y + h) return ElementAt(i, aElement);
  }
  return com::S_FALSE;
}

HRESULT TDocument::get_documentElementMetric(std::int32_t aMetric, std::int32_t* aValue) {
  if (!aValue) return com::E_POINTER;
  // Indexed by the DOCUMENT_ metric values, so the order must match them, with DOCUMENT_SCROLLLEFT
  // last.
  static const char* const kMetrics[] = {"clientWidth", "scrollWidth", "scrollHeight", "scrollTop", "scrollLeft"};
  if (aMetric < 0 || aMetric > DOCUMENT_SCROLLLEFT) return com::E_INVALIDARG;
  const QJsonObject metrics = fFixture.value(QLatin1String("metrics")).toObject();
  *aValue = metrics.value(QLatin1String(kMetrics[aMetric])).toInt();
  // A non-zero position from scrollTo overrides the gathered one until Update brings new metrics:
  // after scrollTo(0, 300) scrollTop reads 300.
  if (aMetric == DOCUMENT_SCROLLTOP && fScrollY != 0) *aValue = fScrollY;
  if (aMetric == DOCUMENT_SCROLLLEFT && fScrollX != 0) *aValue = fScrollX;
  return com::S_OK;
}

HRESULT TDocument::getBodyAttribute(LPCWSTR aName, TVariant* aValue) {
  if (!aName || !aValue) return com::E_POINTER;
  // The body text's presence stands for the body itself, as in get_bodyText. With a body, an
  // attribute that is missing or not a number is a null variant with S_OK.
  if (!fFixture.contains(QLatin1String("bodyText"))) return com::E_FAIL;
  const QJsonValue value = fFixture.value(QLatin1String("bodyAttributes")).toObject().value(QString::fromUtf16(aName));
  *aValue = value.isDouble() ? TVariant::I4(value.toInt()) : TVariant::Null();
  return com::S_OK;
}

// The document is its own window, so the pointer returned shares this object's reference count.
HRESULT TDocument::get_parentWindow(IHTMLWindow** aWindow) {
  if (!aWindow) return com::E_POINTER;
  *aWindow = static_cast<IHTMLWindow*>(this);
  AddRef();
  return com::S_OK;
}

HRESULT TDocument::scrollTo(std::int32_t aX, std::int32_t aY) {
  fScrollX = aX;
  fScrollY = aY;
  // The page is held weakly and may be gone; the position is kept and the call logged all the
  // same.
  if (const auto page = fPage.lock()) page->ScrollTo(aX, aY);
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("scrollTo"),
                   {{QStringLiteral("url"), fUrl}, {QStringLiteral("x"), aX}, {QStringLiteral("y"), aY}});
  return com::S_OK;
}

HRESULT TDocument::focus() {
  if (const auto page = fPage.lock()) page->Focus();
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("focus"), {{QStringLiteral("url"), fUrl}});
  return com::S_OK;
}

HRESULT TDocument::get_event(IHTMLEventObj** aEvent) {
  if (!aEvent) return com::E_POINTER;
  *aEvent = nullptr;
  // Having no event is an ordinary answer, S_FALSE with null, not an error.
  if (!fFixture.contains(QLatin1String("event"))) return com::S_FALSE;
  *aEvent = com::MakeComObject<TEventObject>(fFixture.value(QLatin1String("event")).toObject()).Detach();
  return com::S_OK;
}

HRESULT TDocument::get_frameCount(std::int32_t* aCount) {
  if (!aCount) return com::E_POINTER;
  *aCount = static_cast<std::int32_t>(fFrames.size());
  return com::S_OK;
}

HRESULT TDocument::get_frameDocument(std::int32_t aIndex, IHTMLDocument** aDocument) {
  if (!aDocument) return com::E_POINTER;
  *aDocument = nullptr;
  // The sign is tested first, since a negative index cast to size_t would become a huge number.
  if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= fFrames.size()) return com::E_INVALIDARG;
  *aDocument = fFrames[static_cast<std::size_t>(aIndex)].Get();
  (*aDocument)->AddRef();
  return com::S_OK;
}

HRESULT TDocument::QueryStatus(const GUID* aGroup, ULONG aCount, OLECMD* aCommands, void*) {
  if (!aCommands) return com::E_POINTER;
  if (!aGroup || *aGroup != kCgidIWebBrowser) return OLECMDERR_E_UNKNOWNGROUP;
  // The value 3 joins the OLE flags supported (1) and enabled (2). Commands listed in
  // failingCommands are reported enabled too; only Exec refuses them.
  for (ULONG i = 0; i < aCount; ++i) aCommands[i].cmdf = aCommands[i].cmdID <= kLastBrowserCommand ? 3u : 0u;
  return com::S_OK;
}

// Checks the group, then the id, then logs, so the log holds refused commands of the fixture but
// not unknown ones. The attached page's result is the answer; without a page the command simply
// succeeds.
HRESULT TDocument::Exec(const GUID* aGroup, std::uint32_t aCmdId, std::uint32_t aCmdExecOpt, TVariant*, TVariant*) {
  if (!aGroup || *aGroup != kCgidIWebBrowser) return OLECMDERR_E_UNKNOWNGROUP;
  if (aCmdId > kLastBrowserCommand) return OLECMDERR_E_NOTSUPPORTED;
  CallLog().Record(QStringLiteral("Document"), QStringLiteral("Exec"),
                   {{QStringLiteral("url"), fUrl},
                    {QStringLiteral("command"), static_cast<qint64>(aCmdId)},
                    {QStringLiteral("option"), static_cast<qint64>(aCmdExecOpt)}});
  // A page can refuse a command (its fixture lists the refused ids).
  if (fFixture.value(QLatin1String("failingCommands")).toArray().contains(static_cast<qint64>(aCmdId)))
    return com::E_FAIL;
  if (const auto page = fPage.lock()) return page->RunDocumentCommand(aCmdId);
  return com::S_OK;
}

HRESULT TDocument::Save(com::IStream* aStream, BOOL) {
  if (!aStream) return com::E_POINTER;
  ULONG written = 0;
  const HRESULT result = aStream->Write(fSource.constData(), static_cast<ULONG>(fSource.size()), &written);
  // A stream that reports success but takes fewer bytes than the source holds still counts as a
  // failure.
  return com::Failed(result) ? result : (written == static_cast<ULONG>(fSource.size()) ? com::S_OK : com::E_FAIL);
}

HRESULT TDocument::Load(com::IStream* aStream) {
  if (!aStream) return com::E_POINTER;
  // Read into a local first, so a stream that fails midway leaves the present source untouched.
  QByteArray source;
  if (!com::ReadAllFromStream(*aStream, source)) return com::E_FAIL;
  fSource = source;
  // Only the source changes here; title, body text and the other facts stay until an Update
  // replaces them.
  if (const auto page = fPage.lock()) page->ShowSource(source);
  CallLog().Record(QStringLiteral("Document"), QStringLiteral("Load"),
                   {{QStringLiteral("url"), fUrl}, {QStringLiteral("bytes"), source.size()}});
  return com::S_OK;
}

HRESULT TDocument::InitNew() {
  fSource.clear();
  fTitle.clear();
  // An empty bodyText, not an absent one, makes this a blank document with a body, so get_bodyText
  // answers S_OK and getBodyAttribute works. The URL and the attached page remain.
  fFixture = QJsonObject{{QStringLiteral("bodyText"), QString()}};
  fFrames.clear();
  return com::S_OK;
}

}  // namespace webbrowser::runtime
