// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_control.h"

namespace trv {

int FakeControl::Destroyed = 0;

FakeControl::~FakeControl() { ++Destroyed; }

}  // namespace trv
