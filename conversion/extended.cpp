#include "conversion/conversion.h"
namespace conversion {
Extended Extended::FromInt64(std::int64_t) { return {}; }
Extended Extended::FromUInt64(std::uint64_t) { return {}; }
std::partial_ordering operator<=>(const Extended&, const Extended&) { return std::partial_ordering::unordered; }
Extended Add(Extended a, Extended, Flags&) { return a; }
Extended Multiply(Extended a, Extended, Flags&) { return a; }
Extended Divide(Extended a, Extended, Flags&) { return a; }
Extended RoundToInteger(Extended a, Flags&) { return a; }
std::int64_t RoundToInt64(Extended, Flags&) { return 0; }
}
