#pragma once

#include "widgetstyles.h"

// Colours of the onboard editor's widgets that stay legible in every theme.
namespace OnboardStyles {

using WidgetStyles::contrast;
using WidgetStyles::readable;

} // namespace OnboardStyles
