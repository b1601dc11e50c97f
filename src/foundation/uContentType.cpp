/*
 * Keeps a media type as two pairs of id and text and answers classification questions from them. A
 * setter given text lower-cases it and looks up the id; a setter given an id fetches the text.
 * Subtype ids are positions in the table of one top-level type, so the type has to be set before
 * the subtype. The questions at the end compare ids, with a few comparing text for subtypes that
 * the tables lack, and the derived class adds the user's action to the value.
 */
#include "foundation/uContentType.h"

#include "foundation/uAsciiCase.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uMimeSubtypeApplicationList.h"
#include "foundation/uMimeSubtypeAudioList.h"
#include "foundation/uMimeSubtypeImageList.h"
#include "foundation/uMimeSubtypeMessageList.h"
#include "foundation/uMimeSubtypeModelList.h"
#include "foundation/uMimeSubtypeMultipartList.h"
#include "foundation/uMimeSubtypeTextList.h"
#include "foundation/uMimeSubtypeVideoList.h"
#include "i18n/uTranslations.h"

namespace {
// Top-level type ids.
constexpr qint32 kApplication = 0;
constexpr qint32 kAudio = 1;
constexpr qint32 kExample = 2;
constexpr qint32 kImage = 3;
constexpr qint32 kMessage = 4;
constexpr qint32 kModel = 5;
constexpr qint32 kMultipart = 6;
constexpr qint32 kText = 7;
constexpr qint32 kVideo = 8;

// Translation slots of the action names.
constexpr int kSlotActionSave = 585;
constexpr int kSlotActionOpen = 586;
constexpr int kSlotActionMediaPlayer = 587;
constexpr int kSlotActionDefault = 588;

// The subtype table of a top-level type; nullptr for example, none, unknown and any
// other number, and while the tables do not exist.
const TMimeSearchList* SubtypeTable(qint32 aMimeType) {
  // The pointers are read at each call, so a lookup made before the tables exist gives nullptr and
  // a later one finds them.
  switch (aMimeType) {
    case kApplication:
      return GlobalMimeSubtypeApplicationList;
    case kAudio:
      return GlobalMimeSubtypeAudioList;
    case kImage:
      return GlobalMimeSubtypeImageList;
    case kMessage:
      return GlobalMimeSubtypeMessageList;
    case kModel:
      return GlobalMimeSubtypeModelList;
    case kMultipart:
      return GlobalMimeSubtypeMultipartList;
    case kText:
      return GlobalMimeSubtypeTextList;
    case kVideo:
      return GlobalMimeSubtypeVideoList;
    default:
      return nullptr;
  }
}

// Judges by the id alone, so it stays true while the tables are not yet created, when SubtypeTable
// gives nullptr. Callers need both answers: this one says whether a name could exist, the pointer
// whether it can be fetched now.
bool HasSubtypeTable(qint32 aMimeType) {
  return aMimeType >= kApplication && aMimeType <= kVideo && aMimeType != kExample;
}
}  // namespace

void TContentType::Initialize() {
  FMimeSubTypeStr.clear();
  FMimeTypeStr.clear();
  FMimeSubType = kMimeIdNone;
  FMimeType = kMimeIdNone;
}

// The subtype id is not looked up again here, so it still refers to the table of the former type
// until SetMimeSubTypeStr runs; SetAsString calls the two in that order.
void TContentType::SetMimeTypeStr(const QString& Value) {
  FMimeTypeStr = AsciiLowerCase(Value);
  if (FMimeTypeStr.isEmpty()) {
    FMimeType = kMimeIdNone;
  } else {
    // Without the type list a non-empty text is kept and its id becomes 9999, not 9998, which is
    // reserved for an empty text.
    FMimeType = GlobalMimeTypeList != nullptr ? GlobalMimeTypeList->GetValueByName(FMimeTypeStr) : kMimeIdUnknown;
  }
}

void TContentType::SetMimeSubTypeStr(const QString& Value) {
  FMimeSubTypeStr = AsciiLowerCase(Value);
  if (FMimeSubTypeStr.isEmpty()) {
    FMimeSubType = kMimeIdNone;
    return;
  }
  const TMimeSearchList* table = SubtypeTable(FMimeType);
  // Types without a table, such as example or an unknown one, give every non-empty subtype the id
  // 9999; the text is then all that tells such subtypes apart.
  FMimeSubType = table != nullptr ? table->GetValueByName(FMimeSubTypeStr) : kMimeIdUnknown;
}

void TContentType::SetMimeType(qint32 Value) {
  // An unchanged id returns before the name is fetched, so setting 9999 on a type that is already
  // unknown keeps its text.
  if (Value == FMimeType) return;
  FMimeType = Value;
  FMimeTypeStr = GlobalMimeTypeList != nullptr ? GlobalMimeTypeList->GetNameByValue(Value) : QString();
  // The same subtype text can have another id, or none, under the new type, so the old id can't be
  // carried over.
  SetMimeSubTypeStr(FMimeSubTypeStr);
}

void TContentType::SetMimeSubType(qint32 Value) {
  if (Value == FMimeSubType) return;
  FMimeSubType = Value;
  if (Value == kMimeIdNone) {
    FMimeSubTypeStr.clear();
  } else if (Value != kMimeIdUnknown && HasSubtypeTable(FMimeType)) {
    const TMimeSearchList* table = SubtypeTable(FMimeType);
    FMimeSubTypeStr = table != nullptr ? table->GetNameByValue(Value) : QString();
  }
}

QString TContentType::AsString() const {
  QString result = FMimeType == kMimeIdNone ? QString() : FMimeTypeStr;
  // The slash depends on the subtype id, not on the text. "image/" is parsed to an empty subtype
  // with id 9998 and therefore comes back as "image".
  if (FMimeSubType != kMimeIdNone) result += u'/' + FMimeSubTypeStr;
  return result;
}

void TContentType::SetAsString(const QString& Value) {
  // Only the first slash splits: "a/b/c" gives type "a" and subtype "b/c".
  const qsizetype slash = Value.indexOf(u'/');
  if (slash < 0) {
    SetMimeTypeStr(Value);
    // Clears a subtype left from an earlier value, which would otherwise be joined to the new
    // type.
    SetMimeSubTypeStr(QString());
    return;
  }
  // The type first, so that the subtype is looked up under the new type.
  SetMimeTypeStr(Value.left(slash));
  SetMimeSubTypeStr(Value.mid(slash + 1));
}

void TContentType::SetAllInfo(const QString& aMimeTypeStr, const QString& aMimeSubTypeStr, qint32 aMimeType,
                              qint32 aMimeSubType) {
  // The ids go in first because the subtype branch below picks its table by FMimeType.
  FMimeType = aMimeType;
  FMimeSubType = aMimeSubType;
  // The ids 9998 and 9999 have no name to look up, so an empty text is stored as it is.
  if (!aMimeTypeStr.isEmpty() || aMimeType == kMimeIdNone || aMimeType == kMimeIdUnknown) {
    FMimeTypeStr = aMimeTypeStr;
  } else {
    FMimeTypeStr = GlobalMimeTypeList != nullptr ? GlobalMimeTypeList->GetNameByValue(aMimeType) : QString();
  }
  if (!aMimeSubTypeStr.isEmpty() || aMimeSubType == kMimeIdNone || aMimeSubType == kMimeIdUnknown) {
    FMimeSubTypeStr = aMimeSubTypeStr;
  } else if (HasSubtypeTable(FMimeType)) {
    const TMimeSearchList* table = SubtypeTable(FMimeType);
    FMimeSubTypeStr = table != nullptr ? table->GetNameByValue(aMimeSubType) : QString();
  }
}

bool TContentType::CopyFromContentType(const TContentType* aSrcContenType) {
  if (aSrcContenType == nullptr) return false;
  // Texts and ids are copied together without a lookup, so the copy matches its source even when
  // the tables do not exist.
  FMimeSubTypeStr = aSrcContenType->FMimeSubTypeStr;
  FMimeTypeStr = aSrcContenType->FMimeTypeStr;
  FMimeSubType = aSrcContenType->FMimeSubType;
  FMimeType = aSrcContenType->FMimeType;
  return true;
}

QString TContentType::DefaultExtension() const {
  return MediaTypeExtension(FMimeType, FMimeSubType, FMimeSubTypeStr);
}

bool TContentType::IsUnknownApplication(const char* aSubTypeStr) const {
  // An exact comparison: the text setters store lower case, so the literal passed in must be lower
  // case too. The id test means that a subtype added to the application table no longer matches
  // here and needs an Is test by id.
  return FMimeType == kApplication && FMimeSubType == kMimeIdUnknown && FMimeSubTypeStr == QLatin1String(aSubTypeStr);
}

// Both ids must be 9998; a type without a subtype is not "none".
bool TContentType::NoneMIMEType() const { return Is(kMimeIdNone, kMimeIdNone); }
bool TContentType::ApplicationMIMEType() const { return FMimeType == kApplication; }
// One application subtype counts as audio as well, so this and ApplicationMIMEType can both be
// true.
bool TContentType::AudioMIMEType() const { return FMimeType == kAudio || Is(kApplication, 124); }
bool TContentType::ExampleMIMEType() const { return FMimeType == kExample; }
bool TContentType::MessageMIMEType() const { return FMimeType == kMessage; }
bool TContentType::ModelMIMEType() const { return FMimeType == kModel; }
bool TContentType::MultipartMIMEType() const { return FMimeType == kMultipart; }
bool TContentType::TextMIMEType() const { return FMimeType == kText; }
bool TContentType::VideoMIMEType() const { return FMimeType == kVideo; }
// A subtype number means something only together with its type: 10 is JPEG under image but HTML
// under text. The numbers here and below must stay in step with the subtype tables.
bool TContentType::JPEGMIMEType() const { return Is(kImage, 10) || Is(kImage, 11); }
bool TContentType::PNGMIMEType() const { return Is(kImage, 17); }
bool TContentType::GIFMIMEType() const { return Is(kImage, 5); }
bool TContentType::WEBPMIMEType() const { return Is(kImage, 48); }

bool TContentType::BMPMIMEType() const {
  if (FMimeType == kImage) {
    switch (FMimeSubType) {
      case 0:
      case 15:
      case 49:
      case 50:
      case 52:
      case 54:
      case 55:
      case 56:
        return true;
      default:
        return false;
    }
  }
  // Bitmap names sent under application, recognised by text because they have no id there.
  return IsUnknownApplication("bmp") || IsUnknownApplication("x-bmp") || IsUnknownApplication("x-win-bitmap");
}

bool TContentType::ICOMIMEType() const {
  return Is(kImage, 6) || Is(kImage, 7) || Is(kImage, 37) || Is(kImage, 51) || Is(kText, 11) ||
         IsUnknownApplication("ico");
}

bool TContentType::ImageMIMEType() const {
  // Built from the format questions rather than from the type id, so an "application/x-bmp" with
  // an unknown id is an image here, while an image subtype outside these formats is not.
  return JPEGMIMEType() || PNGMIMEType() || GIFMIMEType() || BMPMIMEType() || ICOMIMEType() || WEBPMIMEType();
}

bool TContentType::vCardMIMEType() const { return Is(kText, 4) || Is(kText, 30) || Is(kText, 55); }
bool TContentType::RFC822MIMEType() const { return Is(kMessage, 14); }
bool TContentType::DeliveryStatusMIMEType() const { return Is(kMessage, 1); }
bool TContentType::OctetStreamMIMEType() const { return Is(kApplication, 121); }
bool TContentType::RSSFeedMIMEType() const { return Is(kApplication, 162); }
bool TContentType::RDFFeedMIMEType() const { return Is(kApplication, 153); }
bool TContentType::AtomFeedMIMEType() const { return Is(kApplication, 5); }
bool TContentType::FeedMIMEType() const { return RSSFeedMIMEType() || RDFFeedMIMEType() || AtomFeedMIMEType(); }

bool TContentType::JSONMIMEType() const {
  // The text comparison catches "text/json" whatever id it was given. Text subtype 12 also answers
  // true to JavascriptMIMEType, so a caller that tells the two apart must mind the order of its
  // questions.
  return Is(kApplication, 70) || Is(kText, 12) || (FMimeType == kText && FMimeSubTypeStr == QLatin1String("json"));
}

bool TContentType::PDFMIMEType() const { return Is(kApplication, 127); }
bool TContentType::URLMIMEType() const { return Is(kText, 29); }
bool TContentType::HTMLMIMEType() const { return Is(kText, 10) || Is(kApplication, 956); }
// Application subtype 956 is both HTML and XHTML, but a value without any media type is XHTML and
// XML only, not HTML.
bool TContentType::XHTMLMIMEType() const { return Is(kApplication, 956) || NoneMIMEType(); }
bool TContentType::XMLMIMEType() const { return Is(kApplication, 958) || Is(kText, 56) || NoneMIMEType(); }
bool TContentType::StyleMIMEType() const { return Is(kText, 2); }
bool TContentType::PlainTextMIMEType() const { return Is(kText, 14); }

bool TContentType::JavascriptMIMEType() const {
  return Is(kText, 12) || Is(kApplication, 69) || Is(kApplication, 911);
}

bool TContentType::RichTextFormatMIMEType() const { return Is(kApplication, 163) || Is(kText, 20); }

// The playlist subtypes under audio also answer true to AudioMIMEType, so code that treats
// playlists differently has to ask for them first.
bool TContentType::M3UPlaylistMIMEType() const {
  return Is(kApplication, 109) || Is(kApplication, 243) || Is(kApplication, 915) || Is(kAudio, 65) ||
         Is(kAudio, 139);
}

bool TContentType::PLSPlaylistMIMEType() const { return Is(kAudio, 145) || Is(kApplication, 142); }
bool TContentType::XSPFPlaylistMIMEType() const { return Is(kApplication, 964); }
bool TContentType::WPLPlaylistMIMEType() const { return Is(kApplication, 546); }

bool TContentType::PlaylistMIMEType() const {
  return M3UPlaylistMIMEType() || PLSPlaylistMIMEType() || XSPFPlaylistMIMEType() || WPLPlaylistMIMEType();
}

QString TContentTypeAction::ActionStr() const {
  // Preset so that action 0 and any number without a case share the default text.
  int slot = kSlotActionDefault;
  switch (FAction) {
    case kContentTypeActionSave:
      slot = kSlotActionSave;
      break;
    case kContentTypeActionOpen:
      slot = kSlotActionOpen;
      break;
    case kContentTypeActionMediaPlayer:
      slot = kSlotActionMediaPlayer;
      break;
    default:
      break;
  }
  return GlobalTranslations().GetItem(slot);
}

bool TContentTypeAction::CopyFromContentType(const TContentType* aSrcContenType) {
  // A null source ends here with nothing changed, neither the type nor the action.
  if (!TContentType::CopyFromContentType(aSrcContenType)) return false;
  const auto* action = dynamic_cast<const TContentTypeAction*>(aSrcContenType);
  // From a plain content type the type has been copied by now, but FAction keeps its former value;
  // false tells the caller that the action is not from the source.
  if (action == nullptr) return false;
  FAction = action->FAction;
  return true;
}
