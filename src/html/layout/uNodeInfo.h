#pragma once
// The base of the layout information an element keeps for its table, table part or
// list item; the table and list layout derive their records from it.
class TNodeInfo {
 public:
  TNodeInfo() = default;
  virtual ~TNodeInfo() = default;
  TNodeInfo(const TNodeInfo&) = delete;
  TNodeInfo& operator=(const TNodeInfo&) = delete;
};
