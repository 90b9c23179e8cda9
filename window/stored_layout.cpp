#include "window/stored_layout.h"

#include <QObject>
#include <QVariant>
#include <stdexcept>
#include <string>

namespace window {

int StoredMeasure(const QObject& element, const char* property) {
  bool isNumber = false;
  const int value = element.property(property).toInt(&isNumber);
  if (!isNumber || value <= 0)
    throw std::logic_error("The stored layout has no positive " + std::string(property) + " for " +
                           element.objectName().toStdString());
  return value;
}

}  // namespace window
