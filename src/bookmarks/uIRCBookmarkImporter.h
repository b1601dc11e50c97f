#pragma once
// The importer thread of the IRC bookmark manager: IRC servers in XBEL files, with
// their login settings in a metadata block of ours (the text encoding is not
// carried: an imported server speaks the profile's default).
#include "bookmarks/uProfileBookmarkImporter.h"

// Marks a metadata block as our IRC server data; it never changes.
inline constexpr char kIRCBookmarkOwnerID[] = "https://quillmere.example/xbel/irc";

class TIRCBookmarkImporter : public TProfileBookmarkImporter {
 public:
  using TProfileBookmarkImporter::TProfileBookmarkImporter;

 protected:
  std::unique_ptr<TCommonBookmark> NewEntry() const override;
  QString OwnerID() const override { return QLatin1StringView(kIRCBookmarkOwnerID); }
  QString HrefScheme() const override { return QStringLiteral("irc"); }
  QString EntryHost(const TCommonBookmark& aEntry) const override;
  void SetEntryHost(TCommonBookmark& aEntry, const QString& aHost) const override;
  const TProfileField* Fields(int& aCount) const override;
  bool BlockResetsMissingFields() const override { return false; }
};
