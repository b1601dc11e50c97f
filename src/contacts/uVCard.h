#pragma once
// One contact as a vCard document: its properties in reading or adding order (one
// class per property kind), its identity in the contacts database and its edit status,
// the look-ups the address book needs (preferred name, e-mail address, telephone and
// photo), the repair that makes a card a valid 4.0 card, copying, and writing it back
// as vCard text, as an XHTML page and in its compressed stored form.
//
// Reading keeps the first card of a text. Values are written exactly as read unless a
// property was edited. A card takes no lock: its holder's lock guards it.
#include <QString>
#include <QStringList>
#include <memory>

#include "contacts/uContactStatus.h"
#include "contacts/uVCardDissector.h"
#include "contacts/uVCardPropertyOwner.h"

class QIODevice;
class TVCardProperty;
namespace gfx {
struct TImageData;
}

class TVCard : public TVCardDissector, public TVCardPropertyOwner {
 public:
  TVCard();
  ~TVCard() override;

  // The property of the class for the code, with group, name (empty keeps the class's
  // own), parameters and value set in this order, appended. False without a list.
  [[nodiscard]] bool AddContentLine(const QString& aGroup, const QString& aName, const QString& aParams,
                                    const QString& aValue, qint32 aNameCode);
  // BEGIN:VCARD and VERSION:4.0.
  bool AddHeaderProperties();
  bool AddFooterProperties();
  bool AddFullNameProperty(const QString& aFullName);
  // The address as the raw value, not escaped.
  bool AddEmailProperty(const QString& aEmail);

  // The unescaped value of the preferred FN; empty without one. The preferred property
  // of a kind is the one with the lowest PREF (none counts as 101), the first among
  // equals, deleted ones included.
  QString PreferredFullName() const;
  QString PreferredEmail() const;
  // Text as unescaped; a tel: address as its number.
  QString PreferredTelephone() const;
  QString PreferredPhotoURI() const;
  // The preferred PHOTO's picture; nullptr without one.
  const gfx::TImageData* PreferredPhotoBitmap() const;
  bool HasPreferredPhotoBitmap() const;
  bool HasPhotoProperty() const;
  // Deleted ones included.
  int EmailCount() const;
  // The aIdx-th EMAIL (0-based, deleted ones counted): its value as stored and its
  // preference (101 without PREF). Otherwise an empty address, 100 and false.
  bool GetEmailInfo(int aIdx, QString& aEmail, qint32& aPreferred) const;
  // Into the preferred PHOTO; nothing without one.
  void LoadPreferredPhotoBitmapFromStream(QIODevice* aStream);

  // Repairs the card in five steps, stopping at the first that fails: one BEGIN:VCARD,
  // one END:VCARD, one VERSION:4.0, an FN (empty when there was none), and no AGENT,
  // CLASS, LABEL, MAILER, NAME or PROFILE.
  bool CheckIntegrity();
  // The other card's properties are replaced by copies of this card's, except deleted
  // ones, empty ones (BEGIN, END, REV and VERSION are copied whatever they hold) and the
  // six obsolete kinds; identifiers are kept. Then the identifier sequence, ID, parent
  // folder and status. False for nullptr or this card itself.
  bool CopyToVCard(TVCard* aDstVCard) const;

  qint32 ID() const { return FID; }
  void SetID(qint32 aValue) { FID = aValue; }
  qint32 ParentFolderID() const { return FParentFolderID; }
  void SetParentFolderID(qint32 aValue) { FParentFolderID = aValue; }
  qint32 Status() const { return FStatus; }
  void SetStatus(qint32 aValue) { FStatus = aValue; }
  bool IsOld() const { return (FStatus & CONTACT_STATUS_OLD) != 0; }
  void SetIsOld(bool aValue) { SetContactStatusOld(FStatus, aValue); }
  bool IsNew() const { return (FStatus & CONTACT_STATUS_NEW) != 0; }
  void SetIsNew(bool aValue) { SetContactStatusNew(FStatus, aValue); }
  bool IsModified() const { return (FStatus & CONTACT_STATUS_MODIFIED) != 0; }
  void SetIsModified(bool aValue) { SetContactStatusBit(FStatus, CONTACT_STATUS_MODIFIED, aValue); }
  bool IsDeleted() const { return (FStatus & CONTACT_STATUS_DELETED) != 0; }
  void SetIsDeleted(bool aValue) { SetContactStatusBit(FStatus, CONTACT_STATUS_DELETED, aValue); }

  // Writing. The lines are, in this order: the last BEGIN, the last VERSION (as held),
  // every other property that is not deleted, has contents and is not REV or one of
  // the obsolete kinds, the last REV, the last END; each folded (FoldLine, or
  // FoldQuotedPrintableLine for a quoted-printable value). A CHARSET that names
  // another set than UTF-8 is written as UTF-8 where the value is written as it is
  // and is not all ASCII: the written text is UTF-8.
  //
  // Appends the card's lines to the list and folds every line of it, earlier ones
  // included. True when the list then holds a line; false without a property list or
  // a list.
  [[nodiscard]] bool SaveToStrings(QStringList* aStringList) const;
  // EF BB BF, then each line of SaveToStrings followed by CR LF, from the stream's
  // position. False, writing nothing, when there is no line or no stream.
  [[nodiscard]] bool SaveToStream(QIODevice* aStream) const;
  // The same bytes into a new file. With no line to write the file holds the
  // byte-order mark alone and the answer is still true; false for an empty name or a
  // file that cannot be written.
  bool SaveToFile(const QString& aFileName) override;
  // The lines each followed by CR LF, without the byte-order mark; empty when there is
  // no line.
  QString AsString() const;
  // The XHTML 1.0 Strict page of the properties that show (each one line), appended;
  // false, adding nothing, when none shows.
  [[nodiscard]] bool SaveToHTML(QStringList* aStringList) const;
  // One zlib stream (default level) of the SaveToStream bytes, written from the
  // stream's position; the stream is left at 0.
  [[nodiscard]] bool SaveToCompressedStream(QIODevice* aDstStream) const;
  // Inflates the whole stream and reads the card from it; true when it inflated,
  // whatever the reading gave.
  [[nodiscard]] bool LoadFromCompressedStream(QIODevice* aSrcStream);

  // Each line of the list, taken out and put back folded: an empty line is dropped,
  // up to 74 UTF-16 units stay whole, a longer line becomes pieces of 74 (73 where the
  // 74th would split a surrogate pair) with a space before every piece but the first.
  static bool FoldLines(QStringList* aList);
  static void FoldLine(const QString& aLine, QStringList& aPieces);
  // A line with a quoted-printable value, folded with "=" soft line breaks within
  // the value: no piece passes 74 characters (unless the name and parameters do),
  // none splits an "=XX" and none but the first starts with white space.
  static void FoldQuotedPrintableLine(const QString& aLine, QStringList& aPieces);

 protected:
  // The class of each property code; a plain property for any other code.
  std::unique_ptr<TVCardProperty> CreateProperty(qint32 aCode) override;
  // The first card of the text: lines before its BEGIN are skipped, reading stops at
  // its END. A card embedded in an AGENT line of vCard 2.1 is skipped whole, so its
  // END does not end the outer card. True when the card began, had a body and ended.
  bool ProcessContentLine(QStringList& aLines) override;

 private:
  TVCardProperty* PreferredProperty(qint32 aCode) const;
  TVCardProperty* LastProperty(qint32 aCode) const;
  // Keeps the first property of the code (adding one with the value when there is
  // none) and repairs it.
  bool CheckSingleProperty(qint32 aCode, const QString& aValue);
  bool CheckBeginProperty();
  bool CheckEndProperty();
  bool CheckVersionProperty();
  bool CheckFullNameProperty();
  bool RemoveObsoleteProperties();
  // Every property made fit for a 4.0 card (TVCardProperty::CheckIntegrity).
  bool CheckPropertyEncodings();
  void RemoveDuplicateProperties(qint32 aCode);
  void RemovePropertiesByCode(qint32 aCode);

  qint32 FStatus = CONTACT_STATUS_OLD;
  qint32 FID = -1;
  qint32 FParentFolderID = -1;
};

// AGENT, CLASS, LABEL, MAILER, NAME and PROFILE: read and held, never written, copied
// or kept by the repair.
bool IsObsoleteVCardProperty(qint32 aCode);
// An AGENT line of vCard 2.1 with no value: its value is the card on the lines after
// it, which the readers skip whole rather than take for a card of its own.
bool IntroducesEmbeddedVCard(qint32 aCode, const QString& aValue);
