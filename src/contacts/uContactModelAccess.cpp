/*
 * Turns the contact tree into storage records and back, recursing through sub-folders in both
 * directions. CardToRecord is the common step for cards of the tree and cards read from a .vcf
 * file. A card's text carries its properties, while ID, parent, status and decoded picture travel
 * beside it and are put back after the text is loaded. When a conversion returns false, the output
 * may be partly filled.
 */
#include "contacts/uContactModelAccess.h"

#include <QBuffer>

#include "contacts/uContactFolder.h"
#include "contacts/uVCardParser.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/uVCardPropertyPhoto.h"
#include "platform/gfx/ImageCodec.h"

bool TContactModelAccess::CardToRecord(const TVCard& aCard, TStoredContact& aRecord) {
  aRecord.ID = aCard.ID();
  aRecord.ParentFolderID = aCard.ParentFolderID();
  aRecord.Status = static_cast<quint32>(aCard.Status());
  aRecord.FullName = aCard.PreferredFullName();
  aRecord.VCard = aCard.AsString();
  // Cleared first, so a reused record cannot keep the picture of an earlier card; an empty Photo
  // means that no decoded picture was there.
  aRecord.Photo.clear();
  if (aCard.HasPreferredPhotoBitmap()) aRecord.Photo = gfx::EncodeBMP32(*aCard.PreferredPhotoBitmap());
  aRecord.Emails.clear();
  for (int I = 0; I < aCard.PropertyCount(); ++I) {
    const TVCardProperty* Property = aCard.PropertyItem(I);
    if (Property == nullptr || Property->NameCode() != VCARD_PROP_EMAIL || Property->Deleted() ||
        Property->Value().isEmpty())
      continue;
    aRecord.Emails.append({Property->Value(), Property->PreferredParam()});
  }
  return true;
}

bool TContactModelAccess::FolderToRecord(const TContactFolder& aFolder, TStoredContactFolder& aRecord) {
  aRecord.ID = aFolder.ID();
  aRecord.ParentFolderID = aFolder.ParentFolderID();
  aRecord.Status = aFolder.Status();
  aRecord.Name = aFolder.Name();
  aRecord.Date = aFolder.Date();
  aRecord.SubFolders.clear();
  aRecord.Contacts.clear();
  for (const auto& Folder : aFolder.SubFolders()) {
    // The null test comes first, so no record is added for an empty pointer. The new record is
    // filled in place, and the recursion touches only that record's own lists, which keeps the
    // reference valid.
    if (!Folder || !FolderToRecord(*Folder, aRecord.SubFolders.emplace_back())) return false;
  }
  for (const auto& Card : aFolder.Contacts()) {
    if (!Card || !CardToRecord(*Card, aRecord.Contacts.emplace_back())) return false;
  }
  return true;
}

bool TContactModelAccess::RecordToFolder(const TStoredContactFolder& aRecord, TContactFolder& aFolder) {
  aFolder.SetID(aRecord.ID);
  aFolder.SetParentFolderID(aRecord.ParentFolderID);
  aFolder.SetStatus(aRecord.Status);
  aFolder.SetName(aRecord.Name);
  aFolder.SetDate(aRecord.Date);
  // Appends without clearing, unlike FolderToRecord, so aFolder should arrive with empty lists.
  for (const TStoredContactFolder& Sub : aRecord.SubFolders) {
    auto Folder = std::make_unique<TContactFolder>();
    if (!RecordToFolder(Sub, *Folder)) return false;
    aFolder.SubFolders().push_back(std::move(Folder));
  }
  for (const TStoredContact& Stored : aRecord.Contacts) {
    auto Card = std::make_unique<TVCard>();
    // A card whose text no longer reads whole still shows what was read of it.
    static_cast<void>(Card->LoadFromString(Stored.VCard));
    // Set after the text is loaded, so that the stored values are the ones that stand.
    Card->SetID(Stored.ID);
    Card->SetParentFolderID(Stored.ParentFolderID);
    Card->SetStatus(static_cast<qint32>(Stored.Status));
    if (Card->HasPhotoProperty() && !Stored.Photo.isEmpty()) {
      // QBuffer wants a non-const array that outlives it, hence the local copy declared before the
      // stream.
      QByteArray Bytes = Stored.Photo;
      QBuffer Stream(&Bytes);
      if (Stream.open(QIODevice::ReadOnly)) Card->LoadPreferredPhotoBitmapFromStream(&Stream);
    }
    aFolder.Contacts().push_back(std::move(Card));
  }
  return true;
}

bool TContactModelAccess::ReadVCardFile(const QString& aFileName, std::vector<TStoredContact>& aCards) {
  TVCardParser Parser;
  if (!Parser.LoadFromFile(aFileName)) return false;
  for (const auto& Card : Parser.VCards()) {
    if (!Card) continue;
    for (int I = 0; I < Card->PropertyCount(); ++I) {
      // PHOTO and LOGO; an inline picture over the limits stays text, undecoded.
      auto* Photo = dynamic_cast<TVCardPropertyPhoto*>(Card->PropertyItem(I));
      // Decoding has to precede CardToRecord, which stores a picture only when the card already
      // holds its bitmap.
      if (Photo != nullptr && !Photo->TextValue()) static_cast<void>(Photo->LoadBitmapFromDataURI());
    }
    if (!CardToRecord(*Card, aCards.emplace_back())) return false;
  }
  return true;
}
