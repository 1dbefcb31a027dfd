#pragma once
// The delayed-run timer as the logic sees it: the memory elements switch it off
// when a breakpoint stops a run, without knowing any window.
class ITemporizador {
public:
  virtual ~ITemporizador() = default;
  virtual void SetEnabled(bool activo) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetInterval(int ms) = 0;
  virtual int Interval() const = 0;
};
