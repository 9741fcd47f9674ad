#pragma once
// Private to runtime: the Qt font that prints a report font.
#include <QFont>

#include "runtime/report/page_image.h"

namespace rt::report {

QFont qtFont(const FontSpec& spec);

}  // namespace rt::report
