#pragma once
// Image resource elements that never receive data, for the doubles of the central
// service's image requests; the set owns what it made.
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

 private:
  std::vector<std::unique_ptr<TResourceElement>> FImages;
};
