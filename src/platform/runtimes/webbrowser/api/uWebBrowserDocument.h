#pragma once
// The part of the page's document the host reads: title and addresses, the
// selection and the body's text, the element at a point with its parent chain, the
// scroll metrics, the page's window (scrolling, focus, the current event, frames),
// the document's command target, saving and loading through a stream, and drawing
// into a bitmap. Each object is the control's; the host holds what it is given.
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

namespace webbrowser {

class IHTMLWindow;

class IHTMLElement : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0020}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x20}};
  // Texts are task-allocator texts the caller frees; an element without the value
  // gives an empty text (null) and S_OK.
  virtual HRESULT get_tagName(LPWSTR* aTag) = 0;
  // S_FALSE with null at the root.
  virtual HRESULT get_parentElement(IHTMLElement** aParent) = 0;
  // A link's href, an image's or input's src, an object's type and data, an input's type.
  virtual HRESULT get_href(LPWSTR* aHref) = 0;
  virtual HRESULT get_src(LPWSTR* aSrc) = 0;
  virtual HRESULT get_type(LPWSTR* aType) = 0;
  virtual HRESULT get_data(LPWSTR* aData) = 0;
  // The current style's background image, as the style says it ("none", "url(...)").
  virtual HRESULT get_backgroundImage(LPWSTR* aValue) = 0;

 protected:
  ~IHTMLElement() = default;
};

// The document element's metrics (element) and the body's attributes (by name).
enum TDocumentMetric : std::int32_t {
  DOCUMENT_CLIENTWIDTH = 0,
  DOCUMENT_SCROLLWIDTH = 1,
  DOCUMENT_SCROLLHEIGHT = 2,
  DOCUMENT_SCROLLTOP = 3,
  DOCUMENT_SCROLLLEFT = 4,
};

class IHTMLDocument : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0021}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x21}};
  virtual HRESULT get_title(LPWSTR* aTitle) = 0;
  virtual HRESULT get_URL(LPWSTR* aUrl) = 0;
  virtual HRESULT get_baseUrl(LPWSTR* aBaseUrl) = 0;
  // "None", "Text" or "Control"; the text of the selection's range ("" for none).
  virtual HRESULT get_selectionType(LPWSTR* aType) = 0;
  virtual HRESULT get_selectionText(LPWSTR* aText) = 0;
  // The text of a range over the body; S_FALSE with an empty text for a document without body.
  virtual HRESULT get_bodyText(LPWSTR* aText) = 0;
  // The element at (x, y) in client coordinates; S_FALSE with null where there is none.
  virtual HRESULT elementFromPoint(std::int32_t aX, std::int32_t aY, IHTMLElement** aElement) = 0;
  virtual HRESULT get_documentElementMetric(std::int32_t aMetric, std::int32_t* aValue) = 0;
  // "ScrollWidth", "ScrollHeight", "ScrollTop", "ScrollLeft": a 32-bit integer; null when unknown.
  virtual HRESULT getBodyAttribute(LPCWSTR aName, TVariant* aValue) = 0;
  virtual HRESULT get_parentWindow(IHTMLWindow** aWindow) = 0;

 protected:
  ~IHTMLDocument() = default;
};

// The page's current event; its properties by name through its dispatch:
// "errorLine", "errorCharacter", "errorMessage", "errorCode", "errorUrl".
class IHTMLEventObj : public IDispatch {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0022}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x22}};

 protected:
  ~IHTMLEventObj() = default;
};

class IHTMLWindow : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0023}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x23}};
  virtual HRESULT scrollTo(std::int32_t aX, std::int32_t aY) = 0;
  virtual HRESULT focus() = 0;
  // S_FALSE with null when no event is current.
  virtual HRESULT get_event(IHTMLEventObj** aEvent) = 0;
  virtual HRESULT get_frameCount(std::int32_t* aCount) = 0;
  // The document of frame aIndex (0-based); E_INVALIDARG out of range.
  virtual HRESULT get_frameDocument(std::int32_t aIndex, IHTMLDocument** aDocument) = 0;

 protected:
  ~IHTMLWindow() = default;
};

// The document's source through a stream (its command target is IOleCommandTarget,
// asked of the document).
class IPersistStreamInit : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0024}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x24}};
  virtual HRESULT Save(com::IStream* aStream, BOOL aClearDirty) = 0;
  virtual HRESULT Load(com::IStream* aStream) = 0;
  // An empty document in place of the one shown.
  virtual HRESULT InitNew() = 0;

 protected:
  ~IPersistStreamInit() = default;
};

inline constexpr std::uint32_t DVASPECT_CONTENT = 1;

// Draws the control's page into the caller's bitmap: aWidth × aHeight pixels of
// 32-bit ARGB, row after row.
class IViewObject : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0025}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x25}};
  virtual HRESULT Draw(std::uint32_t aAspect, std::int32_t aWidth, std::int32_t aHeight, std::uint32_t* aPixels) = 0;

 protected:
  ~IViewObject() = default;
};

}  // namespace webbrowser
