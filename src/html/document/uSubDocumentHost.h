#pragma once
// What a FRAME, IFRAME or OBJECT element does with the document it shows: makes,
// replaces, reloads and frees it, gives it its size, copies its picture, routes
// link actions and forwards resets and printing to its engine thread. The element
// owns one and answers its overrides through it.
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFormDataSet.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

class TDocument;
class TNodeExt;
class TSubDocument;

// The values of a frame's "scrolling" attribute.
constexpr quint8 kScrollingAuto = 1;
constexpr quint8 kScrollingYes = 2;
constexpr quint8 kScrollingNo = 3;
// No code page of a previous document.
constexpr qint32 kNoPrevCodePage = 0xFFFF;

// "auto" 1, "yes" 2, "no" 3 (letter case ignored, trimmed); anything else 1.
quint8 ParseScrollingAttribute(const QString& aValue);
// The referrer a frame's load from aFrom to aTarget names: aFrom without its
// login and fragment, and nothing from https to another scheme.
QString RefererFor(const QString& aFrom, const QString& aTarget);
// The copy of a sub-document's clipped bitmap: each side of aDest outside aClip
// moves onto the clip and the same side of aSource in proportion (inclusive
// rectangles). False when aDest misses the clip.
bool ClipSubDocumentCopy(TRect& aSource, TRect& aDest, const TRect& aClip);

class TSubDocumentHost {
 public:
  TSubDocumentHost(TNodeExt& aElement, bool aIsObject);
  ~TSubDocumentHost();
  TSubDocumentHost(const TSubDocumentHost&) = delete;
  TSubDocumentHost& operator=(const TSubDocumentHost&) = delete;

  TSubDocument* SubDocument() const { return FSubDocument.get(); }
  bool IsObject() const { return FIsObject; }
  // A sub-document exists and is not in ERROR; and it finished downloading.
  bool HasSubDocument() const;
  bool HasFinishedSubDocument() const;
  // The sub-document's id; -1 without a usable one.
  qint32 SubDocID() const;
  qint32 MouseStatus() const;
  void SetMouseStatus(qint32 aValue);
  // The sub-document's own id or that of a document nested in it.
  bool KnownDocID(qint32 aDocID) const;
  // A frame of that name lives in the sub-document (or below it).
  bool ExistsTargetName(const QString& aTargetName) const;

  // The content size the sub-document's thread reads (reference units); left as
  // they are when the lock is refused during destruction.
  void GetContentSize(float& aWidth, float& aHeight) const;
  // The element's used content size, after each layout of the owner document.
  void SetContentSize();

  // Loads aURI into a new sub-document, freeing the current one first (reloading:
  // the current one's address). Nothing is made when the owner shows that address
  // (or an ancestor does), or may not frame it.
  void LoadSubDocument(const QString& aURI, bool aIsReloading, bool aSendReferer,
                       const TFormDataSetList* aFormDataSetList, const QString& aEncType, qint32 aPrevCodePage);
  // The first load from the attribute reading: aSource resolved against the owner's
  // base address; nothing for an empty source or an owner that loads nothing.
  void LoadSource(const QString& aSource, const QString& aEncType = QString());
  void Free();
  // Posts to the sub-document's engine thread; false without one.
  bool Post(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const;
  // A reload asked for by the sub-document with aDocID (or one nested in it).
  void ReloadSubDocument(qint32 aDocID);
  // The stored link action is carried out here (a named target equal to aOwnName,
  // or an unnamed one from the sub-document itself) or passed down.
  void PendingLinkAction(qint32 aDocID, qint32 aLinkActionID, const QString& aOwnName);
  // The sub-document's picture into the owner's drawing surface at the element's
  // content box, cut to the element's clip.
  void DrawSubDocument() const;
  // The inspector's rows: "Scrolling" ("auto", "yes" or "no") unless an object
  // asks, then "SubDocument" (id, status name and address; empty without one).
  void GetPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;

  QString FTargetName;
  quint8 FScrolling = kScrollingAuto;

 private:
  TDocument* Owner() const;
  // The service's setting "SendReferer"; false without a service.
  bool SendReferer() const;

  TNodeExt& FElement;
  const bool FIsObject;
  mutable TCriticalSectionWrapper ContentSizeCS;  // FContentWidth, FContentHeight
  float FContentWidth = 0.0f;
  float FContentHeight = 0.0f;
  // The owner has laid itself out and given the frame a size. Owner's engine thread.
  bool FOwnerLaidOut = false;
  // Declared last, so freed first: its threads read the fields above.
  std::unique_ptr<TSubDocument> FSubDocument;
};
