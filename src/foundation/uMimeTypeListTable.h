#pragma once
// The names of the media-type tables as they are compiled in, one list per table,
// in id order.

constexpr int kMimeTypeCount = 9;
constexpr int kMimeSubtypeApplicationCount = 969;
constexpr int kMimeSubtypeAudioCount = 147;
constexpr int kMimeSubtypeImageCount = 57;
constexpr int kMimeSubtypeMessageCount = 20;
constexpr int kMimeSubtypeModelCount = 15;
constexpr int kMimeSubtypeMultipartCount = 14;
constexpr int kMimeSubtypeTextCount = 58;
constexpr int kMimeSubtypeVideoCount = 79;

extern const char* const MimeTypeNames[kMimeTypeCount];
extern const char* const MimeSubtypeApplicationNames[kMimeSubtypeApplicationCount];
extern const char* const MimeSubtypeAudioNames[kMimeSubtypeAudioCount];
extern const char* const MimeSubtypeImageNames[kMimeSubtypeImageCount];
extern const char* const MimeSubtypeMessageNames[kMimeSubtypeMessageCount];
extern const char* const MimeSubtypeModelNames[kMimeSubtypeModelCount];
extern const char* const MimeSubtypeMultipartNames[kMimeSubtypeMultipartCount];
extern const char* const MimeSubtypeTextNames[kMimeSubtypeTextCount];
extern const char* const MimeSubtypeVideoNames[kMimeSubtypeVideoCount];
