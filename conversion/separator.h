// The process-wide decimal separator. Start-up and the settings refresh write it;
// parsing and formatting read it at every call.
#pragma once

namespace conversion {

char DecimalSeparator();  // '.' until set
void SetDecimalSeparator(char separator);

}  // namespace conversion
