// The named input lists now live in engine/sample_lists.h, where the benchmarks reach them
// too; this name stays for the window tests until they include that header.
#pragma once

#include "engine/sample_lists.h"
