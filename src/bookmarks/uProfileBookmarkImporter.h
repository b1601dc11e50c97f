#pragma once
// The importer thread of the bookmark kinds that are connection profiles (IRC
// servers, FTP sites): an XBEL bookmark carries the profile's host in its href
// and every other login setting in one metadata block of ours, marked by the
// kind's owner address. The kinds differ only by their entry class, the owner
// address, the href scheme and the list of metadata fields.
//
// Exports leave every secret field (passwords) empty so that a shared file never
// carries a login in the clear; an imported file that does hold passwords still
// hands them on, and the database stores them protected.
#include <QString>
#include <memory>

#include "bookmarks/uCommonBookmarkImporter.h"

class TCommonBookmark;

enum class TProfileFieldForm { Text, Number, Flag };

// One element of a metadata block. Text fields use the text accessors, numbers and
// flags the number accessors (a flag is 1 or 0).
struct TProfileField {
  const char* Element;
  TProfileFieldForm Form;
  bool Secret;
  QString (*GetText)(const TCommonBookmark&);
  void (*SetText)(TCommonBookmark&, const QString&);
  int (*GetNumber)(const TCommonBookmark&);
  void (*SetNumber)(TCommonBookmark&, int);
};

// The field table of one kind; the accessors cast to the kind's entry class, which
// is the only class the importer ever makes.
template <class T, const QString& (T::*Get)() const, void (T::*Set)(const QString&)>
constexpr TProfileField ProfileTextField(const char* aElement, bool aSecret = false) {
  return {aElement,
          TProfileFieldForm::Text,
          aSecret,
          [](const TCommonBookmark& aEntry) { return (static_cast<const T&>(aEntry).*Get)(); },
          [](TCommonBookmark& aEntry, const QString& aValue) { (static_cast<T&>(aEntry).*Set)(aValue); },
          nullptr,
          nullptr};
}

template <class T, int (T::*Get)() const, void (T::*Set)(int)>
constexpr TProfileField ProfileNumberField(const char* aElement) {
  return {aElement,
          TProfileFieldForm::Number,
          false,
          nullptr,
          nullptr,
          [](const TCommonBookmark& aEntry) { return (static_cast<const T&>(aEntry).*Get)(); },
          [](TCommonBookmark& aEntry, int aValue) { (static_cast<T&>(aEntry).*Set)(aValue); }};
}

template <class T, bool (T::*Get)() const, void (T::*Set)(bool)>
constexpr TProfileField ProfileFlagField(const char* aElement) {
  return {aElement,
          TProfileFieldForm::Flag,
          false,
          nullptr,
          nullptr,
          [](const TCommonBookmark& aEntry) { return (static_cast<const T&>(aEntry).*Get)() ? 1 : 0; },
          [](TCommonBookmark& aEntry, int aValue) { (static_cast<T&>(aEntry).*Set)(aValue != 0); }};
}

class TProfileBookmarkImporter : public TCommonBookmarkImporter {
 public:
  using TCommonBookmarkImporter::TCommonBookmarkImporter;

  // Copies of aSource's entries as this kind's entries (every profile field when
  // the entry is of this kind).
  void CopyBookmarkList(const TBookmarkList& aSource) override;

 protected:
  // A new entry of the kind with the profile's defaults.
  virtual std::unique_ptr<TCommonBookmark> NewEntry() const = 0;
  // The absolute address that marks a metadata block as this kind's.
  virtual QString OwnerID() const = 0;
  // "irc" or "ftp": the href is this scheme's address of the host.
  virtual QString HrefScheme() const = 0;
  virtual QString EntryHost(const TCommonBookmark& aEntry) const = 0;
  virtual void SetEntryHost(TCommonBookmark& aEntry, const QString& aHost) const = 0;
  virtual const TProfileField* Fields(int& aCount) const = 0;
  // The values of a bookmark that carries no block of ours.
  virtual void ApplyPresets(TCommonBookmark& aEntry) const { (void)aEntry; }
  // True: a block of ours sets a field it lacks to empty, 0 or false; false: such a
  // field keeps its preset.
  virtual bool BlockResetsMissingFields() const = 0;

  void Execute() override;
  void ReadBookmarkNodes(int aParentID, QXmlStreamReader& aReader) override;
  void WriteBookmarkNodes(int aParentID, QXmlStreamWriter& aWriter) override;
  bool CreateImportFolder(int& aPosition) override;

 private:
  // Appends aEntry with the next id, aParentID and aPosition; false once terminated.
  bool AddEntry(std::unique_ptr<TCommonBookmark> aEntry, int aType, int aParentID, int& aPosition);
  void ReadEntry(int aParentID, int& aPosition, QXmlStreamReader& aReader);
  void ReadServerEntry(int aParentID, int& aPosition, QXmlStreamReader& aReader);
  // Reads an info element; true when it held a metadata block of ours, whose first
  // element of each name is then in aValues.
  bool ReadInfo(QXmlStreamReader& aReader, QHash<QString, QString>& aValues) const;
  void ApplyBlock(TCommonBookmark& aEntry, const QHash<QString, QString>& aValues) const;
  void WriteServerEntry(const TCommonBookmark& aEntry, QXmlStreamWriter& aWriter) const;
};
