#pragma once
// What a database thread asks of the central service object that creates it: the
// start-up handshake and the notices for the start-up progress form. The service
// object implements it; the storage layer sees nothing else of it.
#include "platform/win/WinTypes.h"

// Start-up ready bits of the database threads and the job scheduler.
constexpr unsigned DM_STATUS_CACHEDB_READY = 8;
constexpr unsigned DM_STATUS_COOKIESDB_READY = 128;
constexpr unsigned DM_STATUS_SETTINGSDB_READY = 8192;
constexpr unsigned DM_STATUS_PHISHTANKDB_READY = 0x4000;
constexpr unsigned DM_STATUS_JOBSCHEDULER_READY = 0x10000;
constexpr unsigned DM_STATUS_WEBDB_READY = 0x200000;

class IDatabaseOwner {
 public:
  // A thread reports its ready bit once, with the outcome of its start-up; a
  // failure ends the program's start-up with a message naming the file.
  virtual void NextStatus(unsigned aStatusBit, bool aSuccess) = 0;
  // Posts a notice (DB_CREATING_MSG, DB_UPGRADING_MSG, ...) to the service
  // object's hidden window, which passes it on to the start-up progress form.
  virtual void SendDMMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) = 0;

 protected:
  ~IDatabaseOwner() = default;
};
