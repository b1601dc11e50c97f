// The document's icons: the choice and loading of its favicon and big icon, the
// favicon's default address, the hash the bookmarks keep for it, and its animation
// frames. Kept apart from the style side, whose headers do not mix
// with the image element's.
#include "foundation/uNumberHelpers.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uImageQueries.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uSpeedDialPictures.h"
#include "html/dom/uHEAD_Element.h"
#include "resources/elements/uDocumentResourceRequests.h"

QString TDocument::DefaultFavIconURI() const {
  const TURI* base = GetBaseURI();
  if (base == nullptr || base->URI().isEmpty()) return QString();
  return base->PartialURI() + QStringLiteral("favicon.ico");
}

quint64 TDocument::FavIconURIHash() const {
  if (FavIcon != nullptr && FFavIconUpdatedInfo && FavIcon->BaseURI() != nullptr) return FavIcon->BaseURI()->Hash();
  return HashString(DefaultFavIconURI());
}

void TDocument::RefreshResource(qint32 aRscID) {
  // The boxes that show the frame are redrawn by the drawing side; here the panel
  // hears of a new favicon frame.
  if (FavIcon != nullptr && static_cast<qint32>(FavIcon->ID()) == aRscID)
    (void)SendCompMessage(DOC_RESOURCE_REFRESHED_MSG, 0);
}

namespace {

// aHref resolved against aBase; aHref itself without a base.
QString Resolved(const QString& aHref, const TURI* aBase) {
  if (aBase == nullptr || aHref.isEmpty()) return aHref;
  TURI uri;
  uri.SetURI(aHref);
  uri.MergeBaseURI(aBase);
  return uri.URI();
}

// Asks for an icon unless the field already holds one.
void LoadIconInto(TDocument& aDocument, const QString& aHref, TImageResourceElement*& aField) {
  if (aField != nullptr || aDocument.Central() == nullptr || aHref.isEmpty()) return;
  const TURI* const base = aDocument.GetBaseURI();
  TResourceElement* element = nullptr;
  (void)aDocument.DownloadManager->LoadImage(aHref, base, base, &aDocument, 1, true, true, element, false);
  aField = AsImageElement(element);
}

}  // namespace

void TDocument::LoadFavIcons() {
  const TURI* const base = GetBaseURI();
  if (base == nullptr) return;
  QStringList uris;
  QStringList sizes;
  qint32 firstApple = -1;
  QString smallURI;
  QString bigURI;
  const auto* const head = dynamic_cast<const THEAD_Element*>(HEADNode());
  if (head != nullptr && head->GetFavIconURI(&uris, &sizes, firstApple) && !uris.isEmpty()) {
    qsizetype small = -1;
    qsizetype big = -1;
    qint64 bigArea = -1;
    for (qsizetype i = 0; i < uris.size() && i < sizes.size(); ++i) {
      int width = 0;
      int height = 0;
      if (!ParseIconSize(sizes[i], width, height)) continue;
      if (small < 0 && width == 16 && height == 16) small = i;
      const qint64 area = static_cast<qint64>(width) * height;
      if (area > bigArea) {
        bigArea = area;
        big = i;
      }
    }
    smallURI = Resolved(uris[small >= 0 ? small : 0], base);
    bigURI = Resolved(big >= 0 ? uris[big] : firstApple >= 0 && firstApple < uris.size() ? uris[firstApple] : uris[0],
                      base);
  }
  if (smallURI.isEmpty()) smallURI = DefaultFavIconURI();
  LoadFavIcon(smallURI);
  if (DownloadManager != nullptr && DownloadManager->SpeedDial_URIExists(URI()))
    LoadBigFavIcon(bigURI.isEmpty() ? smallURI : bigURI);
}

void TDocument::LoadFavIcon(const QString& aHref) { LoadIconInto(*this, aHref, FavIcon); }

void TDocument::LoadBigFavIcon(const QString& aHref) { LoadIconInto(*this, aHref, BigFavIcon); }

void TDocument::UpdateSpeedDialFavIcon(qint32 aID) {
  TImageResourceElement* const icon = BigFavIcon;
  if (icon == nullptr || icon->ID() != aID || !icon->HasContents || icon->Width() <= 0 || icon->Height() <= 0) return;
  IDocumentResourceRequests* const central = DownloadManager;
  const TURI* const base = GetBaseURI();
  if (central == nullptr || base == nullptr) return;
  const TSpeedDialElementPicture picture(*icon);
  const QString address = base->URI();
  central->SpeedDial_UpdateFavIcon(address, address, &picture);
  central->RefreshSpeedDialInfo();
}
