#pragma once
// A listening TCP socket on 127.0.0.1 at a port the system picks, with the pipe
// that wakes the in-process server thread polling it: the base of the tests' own
// small servers. The owner calls Wake and joins its thread before the listener
// goes; both descriptors close with it.

// A listening socket on 127.0.0.1 on a free port (given in aPort); -1 on failure.
int ListenOnLoopback(int& aPort, int aBacklog = 4);

class TLoopbackListener {
 public:
  explicit TLoopbackListener(int aBacklog);
  ~TLoopbackListener();
  TLoopbackListener(const TLoopbackListener&) = delete;
  TLoopbackListener& operator=(const TLoopbackListener&) = delete;

  // -1 when no socket could be made; Port is 0 when it does not listen.
  int Fd() const { return FFd; }
  int Port() const { return FPort; }
  // Readable once Wake was called; -1 when the pipe could not be made.
  int WakeFd() const { return FWake[0]; }
  void Wake();

 private:
  int FFd = -1;
  int FWake[2] = {-1, -1};
  int FPort = 0;
};
