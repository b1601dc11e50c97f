// The page queries of the browser wrapper: the selection, the link, image or
// background image under a point, the document's title and addresses, the page's
// source through a stream, and a picture of the page. Each reads the control's
// document at once and answers false or an empty text when anything fails.
#include <QImage>
#include <algorithm>

#include "foundation/uContentType.h"
#include "foundation/uURI.h"
#include "html/css/uValueReaders.h"
#include "platform/gfx/Bitmap.h"
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "web/trident/uWebBrowserEx2.h"

using webbrowser::IHTMLDocument;
using webbrowser::IHTMLElement;
using webbrowser::IPersistStreamInit;
using webbrowser::IViewObject;
using webbrowser::LPWSTR;

namespace {

// A document text the getter gives; empty when it fails.
template <typename Getter>
QString ReadText(Getter&& aGetter) {
  LPWSTR text = nullptr;
  const webbrowser::HRESULT result = aGetter(&text);
  // The text is taken over before the result is looked at, so memory the getter handed out is
  // released even when the getter reports a failure.
  QString value = com::TakeTaskMemText(text);
  return com::Succeeded(result) ? value : QString();
}

QString TagName(IHTMLElement& aElement) {
  return ReadText([&](LPWSTR* aText) { return aElement.get_tagName(aText); });
}

[[nodiscard]] com::TComPtr<IHTMLElement> ParentOf(IHTMLElement& aElement) {
  com::TComPtr<IHTMLElement> parent;
  // An empty pointer, from a failure or at the top of the document, is what ends WalkUp.
  if (com::Failed(aElement.get_parentElement(parent.Put()))) return {};
  return parent;
}

// A text of the document, empty without one.
QString DocumentText(const com::TComPtr<IHTMLDocument>& aDocument,
                     webbrowser::HRESULT (IHTMLDocument::*aGetter)(LPWSTR*)) {
  // The getter is a pointer to a member of the document, so one helper serves the title,
  // addresses, selection and body text.
  return aDocument ? ReadText([&](LPWSTR* aText) { return (aDocument.Get()->*aGetter)(aText); }) : QString();
}

// Walks from the element up through its parents until aFound gives an address; a
// chain longer than any page nests ends the walk.
template <typename Finder>
[[nodiscard]] bool WalkUp(com::TComPtr<IHTMLElement> aElement, QString& aURI, Finder&& aFound) {
  constexpr int kMaxDepth = 10000;
  for (int depth = 0; aElement && depth < kMaxDepth; aElement = ParentOf(*aElement), ++depth) {
    // The nearest match decides. From an image inside a bold text inside a link, the link search
    // tries the image, the bold element and then the link. If that link has no address the answer
    // is false, and outer elements are not tried.
    if (aFound(*aElement, aURI)) return !aURI.isEmpty();
  }
  return false;
}

bool IsTag(IHTMLElement& aElement, QLatin1StringView aTag) {
  // The case is ignored because tag names may come back in upper case.
  return TagName(aElement).compare(aTag, Qt::CaseInsensitive) == 0;
}

bool LinkAddress(IHTMLElement& aElement, QString& aURI) {
  if (!IsTag(aElement, QLatin1StringView("a"))) return false;
  aURI = ReadText([&](LPWSTR* aText) { return aElement.get_href(aText); });
  // True means "this is the link", even if its address is empty; WalkUp then turns the empty
  // address into a false answer.
  return true;
}

bool ImageAddress(IHTMLElement& aElement, QString& aURI) {
  const QString tag = TagName(aElement);
  if (tag.compare(QLatin1String("img"), Qt::CaseInsensitive) == 0) {
    aURI = ReadText([&](LPWSTR* aText) { return aElement.get_src(aText); });
    return true;
  }
  if (tag.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0) {
    TContentType type;
    type.SetAsString(ReadText([&](LPWSTR* aText) { return aElement.get_type(aText); }));
    // An object of another type is no match, so the walk goes on to its parents, where an image
    // may still be found.
    if (!type.ImageMIMEType()) return false;
    aURI = ReadText([&](LPWSTR* aText) { return aElement.get_data(aText); });
    return true;
  }
  if (tag.compare(QLatin1String("input"), Qt::CaseInsensitive) == 0) {
    // Must agree with the number ParseInputType gives for an image input.
    constexpr qint32 kInputImage = 9;
    const QString type = ReadText([&](LPWSTR* aText) { return aElement.get_type(aText); }).trimmed();
    if (ParseInputType(type) != kInputImage) return false;
    aURI = ReadText([&](LPWSTR* aText) { return aElement.get_src(aText); });
    return true;
  }
  return false;
}

// The background picture's address as the style wrote it; aComplete makes it absolute,
// so that a relative address is judged by the page's own scheme.
template <typename Completer>
bool BackgroundAddress(IHTMLElement& aElement, QString& aURI, Completer&& aComplete) {
  QString value = ReadText([&](LPWSTR* aText) { return aElement.get_backgroundImage(aText); });
  QString address;
  quint8 kind = 0;
  ParseNoneOrURL(value, address, kind);
  // Must agree with the kind ParseNoneOrURL reports for an address; any other kind makes the walk
  // go on with the parent.
  constexpr quint8 kURLValue = 2;
  if (kind != kURLValue) return false;
  // Only addresses the tab can fetch and save are offered (no data: or script pictures).
  TURI uri;
  uri.SetURI(aComplete(address));
  if (uri.Scheme() != kSchemeFtp && uri.Scheme() != kSchemeHttp && uri.Scheme() != kSchemeHttps) return false;
  // The address goes out as written, and the completed form served only for the check. On an https
  // page "pic.png" is completed to an https address and accepted, yet the caller gets "pic.png".
  // SearchBkgImageURI completes it again for callers that need the whole address.
  aURI = address;
  return true;
}

}  // namespace

// Fetched anew for each query, since a navigation can replace the document. It is empty when there
// is no document or when it does not offer the HTML interface, and callers must test for that.
com::TComPtr<IHTMLDocument> TWebBrowserEx2::PageDocument() {
  const com::TComPtr<IDispatch> document = Document();
  return document ? document.As<IHTMLDocument>() : com::TComPtr<IHTMLDocument>();
}

bool TWebBrowserEx2::HasSelection() { return !SelectionType().isEmpty(); }

QString TWebBrowserEx2::SelectionType() { return DocumentText(PageDocument(), &IHTMLDocument::get_selectionType); }

bool TWebBrowserEx2::HasTextSelection() { return SelectionType() == QLatin1String("Text"); }

QString TWebBrowserEx2::TextSelection() {
  const com::TComPtr<IHTMLDocument> document = PageDocument();
  // Type and text are read from the same document pointer, so they cannot come from two different
  // pages.
  const QString type = DocumentText(document, &IHTMLDocument::get_selectionType);
  // A control selection (an image, a form control) has no text range.
  if (type != QLatin1String("Text") && type != QLatin1String("None")) return {};
  return DocumentText(document, &IHTMLDocument::get_selectionText);
}

QString TWebBrowserEx2::DocumentTitle() { return DocumentText(PageDocument(), &IHTMLDocument::get_title); }

QString TWebBrowserEx2::DocumentURL() { return DocumentText(PageDocument(), &IHTMLDocument::get_URL); }

QString TWebBrowserEx2::DocumentBaseURL() { return DocumentText(PageDocument(), &IHTMLDocument::get_baseUrl); }

QString TWebBrowserEx2::DocumentTextString() { return DocumentText(PageDocument(), &IHTMLDocument::get_bodyText); }

bool TWebBrowserEx2::ElementFromPoint(int x, int y, com::TComPtr<IHTMLElement>& aRsltElement) {
  // Cleared before the query and again after a failure, so the caller is never left with an
  // element from an earlier call. The point is in client coordinates.
  aRsltElement = {};
  const com::TComPtr<IHTMLDocument> document = PageDocument();
  if (!document || com::Failed(document->elementFromPoint(x, y, aRsltElement.Put()))) aRsltElement = {};
  return static_cast<bool>(aRsltElement);
}

// "Partial" means that the address is passed on as the element gives it, without CompleteURI. The
// clearing matters to callers that reuse one string for several queries: a false answer leaves it
// empty.
bool TWebBrowserEx2::GetLinkPartialURI(QString& aURI, const TPoint& aPoint) {
  aURI.clear();
  com::TComPtr<IHTMLElement> element;
  return ElementFromPoint(aPoint.X, aPoint.Y, element) && WalkUp(element, aURI, LinkAddress);
}

bool TWebBrowserEx2::GetImagePartialURI(QString& aURI, const TPoint& aPoint) {
  aURI.clear();
  com::TComPtr<IHTMLElement> element;
  return ElementFromPoint(aPoint.X, aPoint.Y, element) && WalkUp(element, aURI, ImageAddress);
}

bool TWebBrowserEx2::GetBkgImagePartialURI(QString& aURI, const TPoint& aPoint) {
  aURI.clear();
  com::TComPtr<IHTMLElement> element;
  return ElementFromPoint(aPoint.X, aPoint.Y, element) &&
         WalkUp(element, aURI, [this](IHTMLElement& aElement, QString& aFound) {
           // The completion needs this object's page address, which the free function cannot
           // reach, so it is handed in as a callable.
           return BackgroundAddress(aElement, aFound, [this](const QString& aPartial) { return CompleteURI(aPartial); });
         });
}

// In the three callers below, the search runs while the arguments are evaluated and writes into
// the same string that aURI refers to here. By the time this body starts, aURI already holds the
// found address. After a failed search it stays empty.
bool TWebBrowserEx2::CompletedSearch(bool aFound, QString& aURI) {
  if (!aFound) return false;
  aURI = CompleteURI(aURI);
  return true;
}

bool TWebBrowserEx2::SearchLinkURI(QString& aURI, const TPoint& aPoint) {
  return CompletedSearch(GetLinkPartialURI(aURI, aPoint), aURI);
}

bool TWebBrowserEx2::SearchImageURI(QString& aURI, const TPoint& aPoint) {
  return CompletedSearch(GetImagePartialURI(aURI, aPoint), aURI);
}

bool TWebBrowserEx2::SearchBkgImageURI(QString& aURI, const TPoint& aPoint) {
  return CompletedSearch(GetBkgImagePartialURI(aURI, aPoint), aURI);
}

QString TWebBrowserEx2::CompleteURI(const QString& aPartialURI) {
  QString base = DocumentBaseURL();
  // The page's base address goes first, because a page can set one that differs from its own
  // address; the document's address stands in when no base is given.
  if (base.isEmpty()) base = DocumentURL();
  TURI baseURI;
  baseURI.SetURI(base);
  TURI merged;
  merged.SetURI(aPartialURI);
  merged.MergeBaseURI(&baseURI);
  return merged.URI();
}

bool TWebBrowserEx2::SaveToStream(QIODevice& aStream) {
  const com::TComPtr<IHTMLDocument> document = PageDocument();
  const auto persist = document ? document.As<IPersistStreamInit>() : com::TComPtr<IPersistStreamInit>();
  const com::TComPtr<com::IStream> stream = com::CreateStreamOnBytes({});
  // Without a document that can be saved, nothing is written to aStream and the answer is false.
  if (!persist || !stream) return false;
  // The document's own answer is not looked at: what it wrote is handed on as it is.
  (void)persist->Save(stream.Get(), 1);  // the dirty flag cleared
  QByteArray source;
  // Saving leaves the position at the end of what was written. Without the rewind the read would
  // start there and find nothing.
  if (com::Failed(stream->Seek(0, com::STREAM_SEEK_SET, nullptr)) || !com::ReadAllFromStream(*stream, source))
    return true;
  (void)aStream.write(source);
  return true;
}

bool TWebBrowserEx2::LoadFromStream(QIODevice& aStream) {
  const com::TComPtr<IHTMLDocument> document = PageDocument();
  const auto persist = document ? document.As<IPersistStreamInit>() : com::TComPtr<IPersistStreamInit>();
  // The document is reset before anything is taken from aStream, so a document that refuses leaves
  // the caller's stream unread.
  if (!persist || com::Failed(persist->InitNew())) return false;
  // Takes everything from the stream's current position to its end into memory, so the caller must
  // place the position first.
  const com::TComPtr<com::IStream> stream = com::CreateStreamOnBytes(aStream.readAll());
  if (!stream) return false;
  (void)persist->Load(stream.Get());
  // The new content may need other scroll bars than the old one.
  UpdateScrollBars();
  return true;
}

bool TWebBrowserEx2::InitializeRootDocument() {
  const com::TComPtr<IHTMLDocument> document = PageDocument();
  const auto persist = document ? document.As<IPersistStreamInit>() : com::TComPtr<IPersistStreamInit>();
  return persist && com::Succeeded(persist->InitNew());
}

// The view is asked of the control itself, not of the document, so it does not depend on an HTML
// page being loaded.
com::TComPtr<IViewObject> TWebBrowserEx2::PageView() {
  const com::TComPtr<webbrowser::IWebBrowser2> control = ControlInterface();
  return control ? control.As<IViewObject>() : com::TComPtr<IViewObject>();
}

bool TWebBrowserEx2::DrawPage(IViewObject& aView, TBitmap& aBitmap) {
  const int width = Width(), height = Height();
  aBitmap.SetPixelFormat(pf32bit);
  // The size is set before the check below, so even a failed call leaves the bitmap with this
  // control's format and size.
  aBitmap.SetSize(width, height);
  if (width <= 0 || height <= 0) return false;
  // The control draws into one block of 32-bit pixels and is given no line length. This format has
  // 4 bytes a pixel and so no padding: a width of 101 makes lines of exactly 404 bytes. A format
  // with padded lines would come out skewed.
  QImage page(width, height, QImage::Format_ARGB32);
  if (com::Failed(aView.Draw(webbrowser::DVASPECT_CONTENT, width, height, reinterpret_cast<std::uint32_t*>(page.bits()))))
    return false;
  // Copied line by line through ScanLine, so the code does not depend on the order or spacing in
  // which the bitmap keeps its lines.
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = aBitmap.ScanLine(y);
    if (!row) return false;
    std::copy_n(reinterpret_cast<const std::uint32_t*>(page.constScanLine(y)), width, row);
  }
  return true;
}

bool TWebBrowserEx2::TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap) {
  const com::TComPtr<IViewObject> view = PageView();
  // Tested before the replacement, so without a view the caller keeps the old bitmap.
  if (!view) return false;
  // The new bitmap replaces the old one also when the drawing fails.
  aBitmap = std::make_unique<TBitmap>();
  return DrawPage(*view, *aBitmap);
}

// The format is passed by name, so it does not follow from the extension of aFilename.
bool TWebBrowserEx2::SaveAsBitmap(const QString& aFilename) { return SavePicture(aFilename, "BMP"); }

bool TWebBrowserEx2::SaveAsPNG(const QString& aFilename) { return SavePicture(aFilename, "PNG"); }

bool TWebBrowserEx2::SavePicture(const QString& aFilename, const char* aFormat) {
  const com::TComPtr<IViewObject> view = PageView();
  TBitmap bitmap;
  // A successful DrawPage also proves that the size is above 0 and that each line could be
  // reached, which the copy below relies on.
  if (!view || !DrawPage(*view, bitmap)) return false;
  // This format ignores the alpha byte. Whatever the control left there cannot make parts of the
  // saved picture transparent.
  QImage picture(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y)
    std::copy_n(bitmap.ScanLine(y), bitmap.Width(), reinterpret_cast<std::uint32_t*>(picture.scanLine(y)));
  // False here means that the file could not be written.
  return picture.save(aFilename, aFormat);
}
