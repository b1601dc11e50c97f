#pragma once
// Image resource elements for the doubles of the central service's image requests:
// ones that never receive data, and ones decoded from a picture made here. The set
// owns what it made.
#include <memory>
#include <vector>

class TResourceElement;

class TPendingImages {
 public:
  TPendingImages();
  ~TPendingImages();
  TPendingImages(const TPendingImages&) = delete;
  TPendingImages& operator=(const TPendingImages&) = delete;

  // A new image element without contents.
  TResourceElement* New();
  // A new image element decoded from a grey picture of that size.
  TResourceElement* NewDecoded(int aWidth, int aHeight);

 private:
  std::vector<std::unique_ptr<TResourceElement>> FImages;
};
