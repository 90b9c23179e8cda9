// The process-wide decimal separator. Start-up and the settings refresh write it;
// parsing and formatting read it at every call.
#ifndef CONVERSION_SEPARATOR_H
#define CONVERSION_SEPARATOR_H

namespace conversion {

char DecimalSeparator();  // '.' until set
void SetDecimalSeparator(char separator);

}  // namespace conversion

#endif  // CONVERSION_SEPARATOR_H
