/*
 * Supplies the IRC side of the shared XBEL import and export: the entry class, the host accessors
 * and the table of metadata fields, which the base class walks both to write a block and to apply
 * one.
 */
#include "bookmarks/uIRCBookmarkImporter.h"

#include <iterator>

#include "bookmarks/uIRCBookmark.h"

namespace {

using B = TIRCBookmark;

// In the order written; the presets are the profile's defaults.
const TProfileField kIRCFields[] = {
    ProfileTextField<B, &B::Username, &B::SetUsername>("username"),
    ProfileTextField<B, &B::Password, &B::SetPassword>("password", true),
    ProfileTextField<B, &B::Nickname, &B::SetNickname>("nickname"),
    ProfileTextField<B, &B::AltNickname, &B::SetAltNickname>("altnickname"),
    ProfileTextField<B, &B::Realname, &B::SetRealname>("realname"),
    ProfileFlagField<B, &B::UseTLS, &B::SetUseTLS>("usetls"),
    ProfileNumberField<B, &B::Port, &B::SetPort>("port"),
};

}  // namespace

// The field accessors static_cast to TIRCBookmark, so this must stay the class made here.
std::unique_ptr<TCommonBookmark> TIRCBookmarkImporter::NewEntry() const { return std::make_unique<TIRCBookmark>(); }

QString TIRCBookmarkImporter::EntryHost(const TCommonBookmark& aEntry) const {
  const auto* Server = dynamic_cast<const TIRCBookmark*>(&aEntry);
  return Server != nullptr ? Server->Host() : QString();
}

void TIRCBookmarkImporter::SetEntryHost(TCommonBookmark& aEntry, const QString& aHost) const {
  if (auto* Server = dynamic_cast<TIRCBookmark*>(&aEntry)) Server->SetHost(aHost);
}

// Count and table come from one static array, so a new row reaches reading and writing at once.
const TProfileField* TIRCBookmarkImporter::Fields(int& aCount) const {
  aCount = static_cast<int>(std::size(kIRCFields));
  return kIRCFields;
}
