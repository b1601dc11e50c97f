// The document's favicon: its default address, the hash the bookmarks keep for it,
// and its animation frames. Kept apart from the style side, whose headers do not mix
// with the image element's.
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uImageResourceElement.h"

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
