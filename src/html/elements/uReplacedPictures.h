#pragma once
// What the elements that show a fetched picture (IMG and the image input) share:
// asking the central service for it, sizing the box from it, and noticing that it
// arrived.
#include <QString>

class TElement;
class TImageResourceElement;

// The picture at aSource (resolved against the document's base) as the central
// service hands it; nullptr without a document, a download manager or a source,
// or when the service refuses.
TImageResourceElement* RequestPicture(TElement& aElement, const QString& aSource);
// The used width and height from the picture's, keeping its ratio on an auto side,
// then the size limits of pictures; nothing when neither side is auto.
void SizeFromPicture(TElement& aElement, const TImageResourceElement& aPicture);
// The picture has contents that the element's document has not acted on yet.
bool PictureNewlyArrived(const TElement& aElement, TImageResourceElement* aPicture);
// A picture that came since the last look: a new layout from the nearest sized
// ancestor when the box's size hangs on it, else a repaint.
void NoteArrivedPicture(TElement& aElement, TImageResourceElement* aPicture, bool& aNeedsReprocessing,
                        bool& aNeedsRefresh);
