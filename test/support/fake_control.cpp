#include "fake_control.h"

namespace trv {

int FakeControl::Destroyed = 0;

FakeControl::~FakeControl() { ++Destroyed; }

}  // namespace trv
