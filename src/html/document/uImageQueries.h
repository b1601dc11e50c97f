#pragma once
// What the style stages ask of an image resource, behind a header that names no
// resource class (the image element's header and the style headers each define a
// link-type set of their own and cannot meet in one file).
class TImageResourceElement;
class TResourceElement;

// The element as an image resource; nullptr when it is none.
TImageResourceElement* AsImageElement(TResourceElement* aElement);
// The image's data has arrived and was decoded; false for nullptr.
bool ImageHasContents(const TImageResourceElement* aImage);
// The image's size in pixels; 0 for nullptr.
int ImageWidth(const TImageResourceElement* aImage);
int ImageHeight(const TImageResourceElement* aImage);
