// The value of the page's last conversion, before formatting: the tests' build of the binding
// compares it with the native build's. The page's own build never asks for it, so its
// WebAssembly leaves it out.
#pragma once

#include "conversion/conversion.h"

const conversion::Extended& LastValue();
