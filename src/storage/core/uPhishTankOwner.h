#pragma once
// What the phishing-list database thread asks of the central service object besides
// the start-up handshake: whether the list is in use, and the date of the last list
// taken (UTC day count; 0 makes the next download job fetch the list at once).
class IPhishTankOwner {
 public:
  virtual bool UsePhishTank() = 0;
  virtual void SetLastPhishTankUpdate(double aValue) = 0;

 protected:
  ~IPhishTankOwner() = default;
};
