#pragma once
// The file extensions of media types, and the media types of file extensions, as they
// are compiled in. The two tables are independent of each other.
#include <QtGlobal>

// A subtype id of a top-level type and the extension that goes with it.
struct TExtensionById {
  qint32 subtype;
  const char* extension;
};

// An unknown subtype (id 9999) by its text, compared without regard to ASCII case.
struct TExtensionByText {
  const char* subtype;
  const char* extension;
};

// An extension with its dot and the media type text it stands for.
struct TMediaTypeOfExtension {
  const char* extension;
  const char* mediaType;
};

constexpr int kExtensionsByApplicationIdCount = 57;
constexpr int kExtensionsByAudioIdCount = 13;
constexpr int kExtensionsByImageIdCount = 23;
constexpr int kExtensionsByMessageIdCount = 2;
constexpr int kExtensionsByTextIdCount = 15;
constexpr int kExtensionsByVideoIdCount = 12;
constexpr int kExtensionsByApplicationTextCount = 55;
constexpr int kExtensionsByAudioTextCount = 4;
constexpr int kExtensionsByImageTextCount = 13;
constexpr int kExtensionsByTextTextCount = 6;
constexpr int kExtensionsByVideoTextCount = 5;
constexpr int kMediaTypesOfExtensionsCount = 273;

extern const TExtensionById kExtensionsByApplicationId[kExtensionsByApplicationIdCount];
extern const TExtensionById kExtensionsByAudioId[kExtensionsByAudioIdCount];
extern const TExtensionById kExtensionsByImageId[kExtensionsByImageIdCount];
extern const TExtensionById kExtensionsByMessageId[kExtensionsByMessageIdCount];
extern const TExtensionById kExtensionsByTextId[kExtensionsByTextIdCount];
extern const TExtensionById kExtensionsByVideoId[kExtensionsByVideoIdCount];
extern const TExtensionByText kExtensionsByApplicationText[kExtensionsByApplicationTextCount];
extern const TExtensionByText kExtensionsByAudioText[kExtensionsByAudioTextCount];
extern const TExtensionByText kExtensionsByImageText[kExtensionsByImageTextCount];
extern const TExtensionByText kExtensionsByTextText[kExtensionsByTextTextCount];
extern const TExtensionByText kExtensionsByVideoText[kExtensionsByVideoTextCount];
extern const TMediaTypeOfExtension kMediaTypesOfExtensions[kMediaTypesOfExtensionsCount];
