#include "conversion/conversion.h"
namespace conversion {
Extended EuroToMarkka(Extended euro) { return euro; }
Extended MarkkaToEuro(Extended markka) { return markka; }
void ThrowIfRaised(const Flags&) {}
}
