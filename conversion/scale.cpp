#include "conversion/conversion.h"
namespace conversion {
Extended ScaleByPowerOfTen(Extended x, int, Flags&) { return x; }
Extended ScaleByPowerOfTen(Extended x, int) { return x; }
}
