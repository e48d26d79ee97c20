// SPDX-License-Identifier: MIT
// How many times the program has called the global operator new, for tests that must allocate
// nothing; linking allocation_counter.cpp replaces the operator, so it is for programs of their
// own.
#pragma once

long AllocationCount();
